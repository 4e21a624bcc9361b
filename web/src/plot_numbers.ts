// SPDX-License-Identifier: GPL-3.0-or-later
// The numbers on the page's plots' axes: six significant digits at most,
// the language's decimal sign, and the hyphen-minus the meters and the tables write.

export function tickText(value: number, decimalSign: string): string {
  return String(Number(value.toPrecision(6))).replace('.', decimalSign);
}
