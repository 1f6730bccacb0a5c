// What bingo-bench measures, and how it tells it.
#pragma once

#include "engine/base/List.h"

#include <QString>

#include <optional>

namespace bench {

/// One line of the report. `value` is empty when it could not be measured; `note` says why, or what it was made of.
struct Reading {
    QString key;
    QString what;
    double goal = 0;
    std::optional<double> value;
    QString note;

    bool meetsGoal() const { return value && *value <= goal; }
};

/// The readings in the order of the table, all without a value.
List<Reading> emptyReport();
Reading& reading(List<Reading>& report, const QString& key);

/// One object of every key, its value a number or null.
QString toJson(const List<Reading>& report);
/// A table of key, value, goal, whether it is met, and the notes below it.
QString toTable(const List<Reading>& report);

/// The value below which `share` (0 to 1) of the samples lie, by the nearest rank; null for no samples.
std::optional<double> percentile(List<double> samples, double share);
std::optional<double> median(const List<double>& samples);

/// A field of /proc/PID/status that is given in kB ("VmHWM", "VmRSS"), in MiB; null if it cannot be read.
std::optional<double> statusMib(qint64 pid, const QString& field);

} // namespace bench
