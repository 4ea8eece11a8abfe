#pragma once
// A CNPJ or CPF is shown in one form wherever it stands - an edit, a grid, a lookup's list or description, a label -
// as the prints write it: "42.002.200/0001-23", "529.982.247-25". It is kept and typed as its digits. A text field
// named for one (its name holds "cnpj" or "cpf", in any case: parcnpjcpf, clisoccpf, a list's "CNPJ") shows so by
// itself (TField::DisplayText, TField::Documento); what a screen writes into a plain box it passes through
// TextoDocumento.

#include <QString>
#include <QStringView>

namespace tavoren {

// Whether a field's name says it holds a CNPJ or a CPF.
bool NomeCampoDocumento(QStringView Nome);
// The number punctuated when the text is exactly 11 (CPF) or 14 (CNPJ) digits, blanks around it aside; any other
// text ("*", '', a number already punctuated, a foreigner's document) as it stands.
QString TextoDocumento(const QString& Texto);

} // namespace tavoren
