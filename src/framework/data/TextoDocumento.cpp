/*
 * Recognises document fields by their names and punctuates bare 11- or 14-digit texts, returning
 * other texts untouched.
 */
#include "TextoDocumento.h"

#include "platform/DocumentoFiscal.h"

#include <algorithm>

namespace tavoren {

bool NomeCampoDocumento(QStringView Nome)
{
    return Nome.contains(u"cnpj", Qt::CaseInsensitive) || Nome.contains(u"cpf", Qt::CaseInsensitive);
}

QString TextoDocumento(const QString& Texto)
{
    const QStringView t = QStringView(Texto).trimmed();
    // Only ASCII 0 to 9 count; digits of other scripts stay unformatted.
    if ((t.size() != 11 && t.size() != 14) || !std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return Texto;
    return documento::formatarCpfCnpj(t);
}

} // namespace tavoren
