#pragma once

#include "platform/table.h"

// What the codes of classes, learning areas and subject types are called on screen and on paper.
namespace quillery {

/// The Thai name of a class; empty for an unknown level.
QString IsLevelYearth(const QString& level, const QString& year);
/// The English name of a class. Pre-primary classes have only their Thai one.
QString IsLevelYearthE(const QString& level, const QString& year);

/// The name of a learning area: empty for no code, a dash for an unknown one. With `cursorcontent` (columns `xcontent`
/// and `strcontent`) the record's own names are used in place of the national ones.
QString WhatIsContent(const QString& code, const Table* cursorcontent = nullptr);

QString TypeOfSubject51(const QString& type);

} // namespace quillery
