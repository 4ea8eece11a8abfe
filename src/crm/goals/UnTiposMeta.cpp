/*
 * Turns goal kinds into stored texts and SQL, and saves or deletes a goal with its items. The kind
 * numbers index four fixed tables, two of texts and two of SQL pieces, from which SQLGruposMeta
 * and SQLItensMeta build their statements. GravarMeta checks the items and the dates first, then
 * writes header, items and clean-up in that order inside one transaction: the items need the code
 * the header returns, and the clean-up removes rows the item loop has emptied.
 */
#include "UnTiposMeta.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/UnControleTransacao.h"

#include <QStringList>

namespace tavoren {

// The position in the array is the value of TTipoGrupoMeta, so the texts must keep the enum's
// order and the bound must follow the array's length.
QString TipoGrupoMetaParaTexto(int Tipo)
{
    static const char* const textos[] = {"SUPERVISOR", "VENDEDOR", "ÁREA DE VENDA", "EMPRESA"};
    return Tipo >= 0 && Tipo < 4 ? QString::fromUtf8(textos[Tipo]) : QString();
}

// Indexed by TTipoItemMeta in the same way. GravarCabecalhoMeta stores these texts, so a changed
// spelling would no longer equal the one in rows already saved.
QString TipoItemMetaParaTexto(int Tipo)
{
    static const char* const textos[] = {"SUPERVISOR", "VENDEDOR",  "ÁREA DE VENDA", "FORNECEDOR",
                                         "DEPARTAMENTO", "SECAO", "CATEGORIA", "SUBCATEGORIA",
                                         "MARCA", "FAMÍLIA", "PRODUTO", "DISTRIBUICAO"};
    return Tipo >= 0 && Tipo < 12 ? QString::fromUtf8(textos[Tipo]) : QString();
}

namespace {

// SQL pieces for a kind of group. Origem is a whole from clause that reaches the description,
// Tabela the bare table; the items statement selects no group description and needs only the
// latter.
struct TLadoGrupo {
    const char* Chave;
    const char* Descricao;
    const char* Origem;
    const char* Tabela;
};
// In the order of TTipoGrupoMeta. The pieces are pasted into statements as they are, so they must
// stay fixed text.
const TLadoGrupo kGrupos[] = {
    {"supparcod", "pardes", "supervisor join par on parcod = supparcod ", "supervisor"},
    {"rcaparcod", "pardes", "rca join par on parcod = rcaparcod ", "rca"},
    {"av_codigo", "av_descricao", "area_venda", "area_venda"},
    {"empparcod", "pardes", "emp join par on parcod = empparcod ", "emp"},
};

// SQL pieces for a kind of item: Tabela enters a cross join with the groups, and Juncao, where
// there is one, adds a further table the description needs.
struct TLadoItem {
    const char* Chave;
    const char* Descricao;
    const char* Tabela;
    const char* Juncao;
};
// In the order of TTipoItemMeta. A product shows two descriptions in one text: a prodes of "CAFE"
// and a uvedes of "CX" give "CAFE - CX".
const TLadoItem kItens[] = {
    {"parcod", "pardes", "supervisor", "join par on parcod = supparcod "},
    {"parcod", "pardes", "rca", "join par on parcod = rcaparcod "},
    {"av_codigo", "av_descricao", "area_venda", ""},
    {"parcod", "pardes", "forn", "join par on parcod = forparcod "},
    {"deppcod", "deppdes", "depp", ""},
    {"secpcod", "secpdes", "secp", ""},
    {"catcod", "catdes", "cat", ""},
    {"scatcod", "scatdes", "scat", ""},
    {"marcascod", "marcasdes", "marcas", ""},
    {"famcod", "famdes", "fam", ""},
    {"procod", "cast(prodes||' - '||uvedes as varchar(254)) ", "pro", "join uve on uveprocod = procod and uvetipo = 'P' "},
    {"distri_cod", "distri_des", "distri", ""},
};

// A kind outside the table falls back to entry 0, which keeps the index in bounds; the text
// functions above return an empty text for the same value.
const TLadoGrupo& grupo(int t) { return kGrupos[t >= 0 && t < 4 ? t : 0]; }
const TLadoItem& item(int t) { return kItens[t >= 0 && t < 12 ? t : 0]; }

} // namespace

// The goal's code sits in the join condition, not in the where clause, so a group without items in
// this goal still gets its row. There count(metaiitemcod) skips the null and gives 0, while
// count(*) would give 1. FiltroGrupo lands right after "where 1 = 1", so it must begin with "and"
// or be empty.
QString SQLGruposMeta(int TipoGrupo, const QString& FiltroGrupo)
{
    const TLadoGrupo& g = grupo(TipoGrupo);
    const QString chave = QString::fromLatin1(g.Chave), des = QString::fromLatin1(g.Descricao);
    return QStringList{QStringLiteral("select ") + chave + QStringLiteral(" as grupocod "),
                       QStringLiteral("       ,") + des + QStringLiteral(" as grupodes "),
                       QStringLiteral("       ,cast(count(metaiitemcod) as integer) as qtdeItem "),
                       QStringLiteral("from ") + QString::fromLatin1(g.Origem),
                       QStringLiteral("     left join metai on metaigrupocod = ") + chave,
                       QStringLiteral("                        and metaimetacod = :0 "),
                       QStringLiteral("where 1 = 1 ") + FiltroGrupo,
                       QStringLiteral("group by ") + chave + QLatin1Char(',') + des,
                       QStringLiteral("order by ") + chave}
        .join(QLatin1Char('\n'));
}

// Pairs the groups with the items through "join ... on true", then attaches the goal's stored row
// by a left join. With 3 groups and 200 items the result has 600 rows, and a pair without a stored
// row shows metaigrupocod 0 and null targets.
QString SQLItensMeta(int TipoGrupo, int TipoItem)
{
    const TLadoGrupo& g = grupo(TipoGrupo);
    const TLadoItem& i = item(TipoItem);
    const QString gk = QString::fromLatin1(g.Chave), ik = QString::fromLatin1(i.Chave);
    return QStringList{QStringLiteral("select "),
                       gk + QStringLiteral(" as grupocod "),
                       QLatin1Char(',') + ik + QStringLiteral(" as itemcod "),
                       QLatin1Char(',') + QString::fromUtf8(i.Descricao) + QStringLiteral(" as itemdes "),
                       QStringLiteral("       ,case when metaigrupocod is null then 0 else metaigrupocod end as "
                                      "metaigrupocod"),
                       QStringLiteral("       ,metaiobjvl    "),
                       QStringLiteral("       ,metaiobjqt    "),
                       QStringLiteral("       ,metaiobjpeso  "),
                       QStringLiteral("       ,metaiobjlitro "),
                       QStringLiteral("from ") + QString::fromLatin1(g.Tabela),
                       QStringLiteral("     join ") + QString::fromLatin1(i.Tabela) + QStringLiteral(" on true"),
                       QString::fromLatin1(i.Juncao),
                       QStringLiteral("     left join metai on metaigrupocod = ") + gk,
                       QStringLiteral("                        and metaiitemcod = ") + ik,
                       QStringLiteral("                        and metaimetacod = :0 "),
                       QStringLiteral("order by ") + gk + QLatin1Char(',') + ik}
        .join(QLatin1Char('\n'));
}

// Each comparison adds 1 or 0: Valor 1000 with Peso 5 gives 2, and a negative target counts as
// absent.
int TItemMeta::Informados() const
{
    return int(Valor > 0) + int(Qtde > 0) + int(Peso > 0) + int(Litro > 0);
}

// An item with no target passes, since the grid hands over its empty rows as well; GravarMeta
// decides whether the whole list is empty.
void ValidarValoresItem(const TItemMeta& Item)
{
    if (Item.Informados() > 1)
        throw EMeta(kApenasUmaColuna);
}

namespace {
// Binds NULL for a value that is no target, so saving clears the column instead of storing 0.
QVariant alvo(double v)
{
    return v > 0 ? QVariant(v) : QVariant();
}
} // namespace

// The goal's header row: inserted under a new code when it has none, else rewritten; its code.
int GravarCabecalhoMeta(TDatabase& Banco, const TMeta& Meta, int Usuario)
{
    int codigo = Meta.Codigo;
    // Both statements below share this list, so its order is :0 to :9 in each, and the code
    // follows as :10. The two kinds are stored as texts, not as numbers.
    const QVariantList cabecalho{Usuario,
                                 Meta.Descricao.toUpper(),
                                 Meta.Ativa ? QStringLiteral("A") : QStringLiteral("I"),
                                 Meta.Inicio,
                                 Meta.Fim,
                                 Meta.NumeroDias,
                                 TipoGrupoMetaParaTexto(Meta.TipoGrupo),
                                 TipoItemMetaParaTexto(Meta.TipoItem),
                                 Meta.TipoPremio,
                                 Meta.ValorPremio};
    // The code is drawn before the insert so that it can be returned and used as the items' key. A
    // sequence does not roll back, so a failed save leaves a gap in the codes.
    if (codigo == 0) {
        codigo = AbrirConsultaValor(Banco, QStringLiteral("select nextval ('meta_metacod_seq')")).toInt();
        ExecutarComando(Banco,
                        QStringLiteral("insert into meta (metausuparcod, metahorario, metades, metasta, metadtini, "
                                       "metadtfim, metanumdia, metagrupo, metaitem, metatipopremio, metavlpremio, "
                                       "metacod) values (:0, now(), :1, :2, :3, :4, :5, :6, :7, :8, :9, :10)"),
                        cabecalho + QVariantList{codigo});
    } else {
        ExecutarComando(Banco,
                        QStringLiteral("update meta set metausuparcod = :0, metahorario = now(), metades = :1, "
                                       "metasta = :2, metadtini = :3, metadtfim = :4, metanumdia = :5, "
                                       "metagrupo = :6, metaitem = :7, metatipopremio = :8, metavlpremio = :9 "
                                       "where metacod = :10"),
                        cabecalho + QVariantList{codigo});
    }
    return codigo;
}

int GravarMeta(TDatabase& Banco, const TMeta& Meta, const QList<TItemMeta>& Itens, int Usuario)
{
    // The loop goes on after the first item with a target, because each one must be validated. An
    // item with two targets is therefore reported ahead of an empty list or wrong dates, and all
    // of it before the transaction starts.
    bool algum = false;
    for (const TItemMeta& i : Itens) {
        ValidarValoresItem(i);
        algum = algum || i.Informados() > 0;
    }
    if (!algum)
        throw EMeta(kInformeItem);
    // Equal dates pass, so a goal may cover a single day.
    if (Meta.Fim < Meta.Inicio)
        throw EMeta(kDataInicioFim);
    return TControleTransacao::Executar(Banco, [&] {
        const int codigo = GravarCabecalhoMeta(Banco, Meta, Usuario);
        // Only this screen's four targets are touched; a row gains one, changes it or loses it.
        for (const TItemMeta& i : Itens) {
            // One order for both statements: four targets, then goal, group and item. A target
            // that moved is cleared in the same write: Valor 1000 replaced by Qtde 50 binds (null,
            // 50, null, null), and metaiobjvl becomes null.
            const QVariantList v{alvo(i.Valor), alvo(i.Qtde), alvo(i.Peso), alvo(i.Litro), codigo, i.Grupo, i.Item};
            // An item with a target is inserted, or has its four columns overwritten when the key
            // exists; columns outside the set list keep their values. An item without one is not
            // inserted: the update only clears a stored row that still has a target that is not
            // null.
            if (i.Informados() > 0)
                ExecutarComando(Banco,
                                QStringLiteral("insert into metai (metaiobjvl, metaiobjqt, metaiobjpeso, "
                                               "metaiobjlitro, metaimetacod, metaigrupocod, metaiitemcod) values "
                                               "(:0, :1, :2, :3, :4, :5, :6) on conflict on constraint pk_metai do "
                                               "update set metaiobjvl = excluded.metaiobjvl, metaiobjqt = "
                                               "excluded.metaiobjqt, metaiobjpeso = excluded.metaiobjpeso, "
                                               "metaiobjlitro = excluded.metaiobjlitro"),
                                v);
            else
                ExecutarComando(Banco,
                                QStringLiteral("update metai set metaiobjvl = :0, metaiobjqt = :1, metaiobjpeso = :2, "
                                               "metaiobjlitro = :3 where metaimetacod = :4 and metaigrupocod = :5 "
                                               "and metaiitemcod = :6 and (metaiobjvl is not null or metaiobjqt is "
                                               "not null or metaiobjpeso is not null or metaiobjlitro is not null)"),
                                v);
        }
        // Runs after the loop, which is what empties rows. coalesce makes a null count as 0, since
        // "null <= 0" is not true and would keep the row. A row with four null targets but a
        // metaiobjvlpremio of 5 stays. The condition covers the whole goal, including rows that
        // were not in Itens.
        ExecutarComando(Banco,
                        QStringLiteral("delete from metai where metaimetacod = :0 and coalesce(metaiobjvl, 0) <= 0 "
                                       "and coalesce(metaiobjqt, 0) <= 0 and coalesce(metaiobjpeso, 0) <= 0 and "
                                       "coalesce(metaiobjlitro, 0) <= 0 and coalesce(metaiobjvlpremio, 0) <= 0 and "
                                       "coalesce(metaiobjpospro, 0) <= 0 and coalesce(metaiobjpospropremio, 0) <= 0 "
                                       "and coalesce(metaiobjposcli, 0) <= 0 and coalesce(metaiobjposclipremio, 0) "
                                       "<= 0"),
                        codigo);
        return codigo;
    });
}

void ExcluirMeta(TDatabase& Banco, int Codigo)
{
    // Items go first, so at no step do they refer to a deleted header. They are removed by goal
    // alone, whatever their other columns hold.
    TControleTransacao::Executar(Banco, [&] {
        ExecutarComando(Banco, QStringLiteral("delete from metai where metaimetacod =:0"), Codigo);
        ExecutarComando(Banco, QStringLiteral("delete from meta where metacod = :0"), Codigo);
    });
}

} // namespace tavoren
