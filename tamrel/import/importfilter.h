#pragma once

#include <string>
#include <vector>

#include "blockdb/verwaltung/dbf_tabelle.h"

struct ImportAuswahl;

// The row filters of the copy steps as conditions on administration fields (an OR of ANDs,
// see DbfTabelle::zeilenWo): values are compared, never pasted into a query text.
using ImportFilter = std::vector<std::vector<blockdb::DbfTabelle::Bedingung>>;

// Courses: with both cohorts every course of the school year and of the year before. With one
// cohort only basic courses ("K"): for the first-year cohort those of year group "11" or "50"
// of the school year; for the second-year cohort those of "12" or "50" of the school year and
// those of "11" or "50" of the year before.
ImportFilter KursFilter(const ImportAuswahl& auswahl);
// Rows whose course-phase field (KO_KURSPH, FA_KURSPH) is one of the selected cohorts.
ImportFilter KohortenFilter(const std::string& feld, const ImportAuswahl& auswahl);
// Rows of one school year (SJ_ID, BL_SCHJ).
ImportFilter SchuljahrFilter(const std::string& feld, const std::string& schuljahrId);
