/*
 * Finds a screen's menu row by its key and builds the text that tells the user where to open it;
 * OndeInformar appends a detail to that path.
 */
#include "CaminhoMenu.h"

#include "EventosConsulta.h"

#include <QVariantList>

namespace tavoren {

QString CaminhoMenu(const QString& Chave)
{
    // A row that is its own group is a heading and is left out; of several rows for one key, the
    // lowest menucod wins.
    const QVariantList r =
        AbrirConsultaValor(QStringLiteral("select coalesce(g.menudes, ''), m.menudes, m.menuatalho from menu m "
                                          "left join menu g on g.menucod = m.menugrupo and g.menucod <> m.menucod "
                                          "where lower(m.menuform) = lower(:0) and m.menucod <> m.menugrupo "
                                          "order by m.menucod limit 1"),
                           Chave.trimmed())
            .toList();
    const QString rotina = r.value(1).toString().trimmed();
    // value() past the end of a list gives an invalid QVariant, so an empty list leaves here too.
    if (rotina.isEmpty())
        return {};
    const QString grupo = r.value(0).toString().trimmed();
    const QString atalho = r.value(2).toString().trimmed();
    return (grupo.isEmpty() ? rotina : grupo + QStringLiteral(" > ") + rotina)
           + (atalho.isEmpty() ? QString() : QStringLiteral(", atalho ") + atalho);
}

QString OndeInformar(const QString& Chave, const QString& Detalhe)
{
    const QString caminho = CaminhoMenu(Chave);
    if (caminho.isEmpty())
        return Detalhe;
    return Detalhe.isEmpty() ? caminho : caminho + QStringLiteral(", ") + Detalhe;
}

} // namespace tavoren
