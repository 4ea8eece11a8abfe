/*
 * Sets up the cached query over comissao and the statements that write its changes back. One
 * column list generates both the insert and the update, so the two cannot drift apart. The query
 * shows the active rows of the category passed on opening, and a calculation handler fills four
 * description fields from other tables.
 */
#include "UnDMComissao.h"

#include "framework/data/EventosConsulta.h"

namespace tavoren {

namespace {

// A column missing here is never saved. The calculated descriptions stay out because they are no
// columns of comissao.
const char* const kColunas[] = {"comisscadusuparcod", "comisscadhorario", "comissaltusuparcod", "comissalthorario",
                                "comisssta", "comisstipo", "comisscatcomcod", "comisscecod", "comissempparcod",
                                "comissplpgcod", "comissgrupoclicod", "comissgrupoclisigla", "comissperccom",
                                "comisspercdesc", "comisspercinter", "comisspercded", "comisspercmin",
                                "comisspercmax"};

// The three lists grow together, which keeps columns and values aligned: comisssta yields
// "comisssta", ":comisssta" and "comisssta = :comisssta". The parameters bear the field names.
TUpdateSQL atualizacao()
{
    QStringList colunas, valores, pares;
    for (const char* c : kColunas) {
        const QString n = QString::fromLatin1(c);
        colunas << n;
        valores << QLatin1Char(':') + n;
        pares << n + QStringLiteral(" = :") + n;
    }
    // The key is the database's: the insert names every other column.
    return TUpdateSQL(QStringLiteral("update comissao set ") + pares.join(QStringLiteral(", "))
                          + QStringLiteral(" where comisscod = :OLD_comisscod"),
                      QStringLiteral("insert into comissao (") + colunas.join(QStringLiteral(", "))
                          + QStringLiteral(") values (") + valores.join(QStringLiteral(", ")) + QLatin1Char(')'),
                      QStringLiteral("delete from comissao where comisscod = :OLD_comisscod"));
}

// A code of 0 or less gives an empty text without a query.
QString descricao(const char* sql, int codigo)
{
    return codigo > 0 ? AbrirConsultaValor(QString::fromLatin1(sql), codigo).toString() : QString();
}

} // namespace

// Members are built in the header's order, so USComissao exists before QComissao takes its
// address, and QComissao before DsComissao. Keep that order in the class.
TDMComissao::TDMComissao(QObject* parent)
    : QObject(parent), USComissao(atualizacao()),
      QComissao(QStringLiteral("select *\nfrom comissao\nwhere comisscatcomcod = :0\n           and comisssta = "
                               "'A'\norder by comisscecod"),
                {}, &USComissao),
      DsComissao(&QComissao, false)
{
    setObjectName(QStringLiteral("DMComissao"));
    QComissao.Name = QStringLiteral("QComissao");
    // Post and Delete stay in memory until ApplyUpdates.
    QComissao.SetCachedUpdates(true);
    QComissao.SetFieldDefs({TFieldDef("cedes").Calculated(TFieldType::ftString, 40),
                            TFieldDef("plpgdes").Calculated(TFieldType::ftString, 40),
                            TFieldDef("gcdes").Calculated(TFieldType::ftString, 80),
                            TFieldDef("empdes").Calculated(TFieldType::ftString, 80)});
    // Each calculation of a row may run up to four queries, one per positive code.
    QComissao.OnCalcFields = [](TDataSet& d) {
        d[u"cedes"].SetAsString(descricao("select cedes from ce where cecod=:0", d[u"comisscecod"].AsInteger()));
        d[u"plpgdes"].SetAsString(
            descricao("select plpgdes from plpg where plpgcod=:0", d[u"comissplpgcod"].AsInteger()));
        d[u"gcdes"].SetAsString(descricao("select cg_descricao from cliente_grupo where cg_codigo = :0",
                                          d[u"comissgrupoclicod"].AsInteger()));
        d[u"empdes"].SetAsString(descricao("select pardes from par where parcod=:0", d[u"comissempparcod"].AsInteger()));
    };
}

} // namespace tavoren
