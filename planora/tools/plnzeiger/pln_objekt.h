#pragma once

#include <string>

#include "tools/konstanten.h"

// Base of every planning record. The record-type code is fixed at construction and lets
// typed list access refuse a record of the wrong kind.
class CPLN_Objekt {
public:
    explicit CPLN_Objekt(int typ = kTypObjekt) : m_typ(typ) {}
    CPLN_Objekt(const CPLN_Objekt&) = delete;
    CPLN_Objekt& operator=(const CPLN_Objekt&) = delete;
    virtual ~CPLN_Objekt() = default;

    int typ() const { return m_typ; }

    // Display text of column n; the sorted walk of a list orders by it.
    virtual std::string spaltenText(int spalte) const;
    // Called by an owning list just before it deletes the record.
    virtual void freigeben() {}
    virtual void reserviert(int) {}

private:
    const int m_typ;
};
