/*
 * Builds the parameterised select behind the client list and writes one set of values to many
 * clients at once. In the select, text and values grow side by side in TMontagem, so a piece can
 * be added or left out while each marker still points at its own value. The statement goes from
 * fixed columns and joins to the subqueries vc, uc and atr, then to the optional conditions, the
 * order and the limit. The apply runs in blocks inside one transaction: lock the rows, keep the
 * codes that were found, then run one statement per filled value. Nothing is shared between calls.
 */
#include "UnAdmCarteira.h"

#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/UnControleTransacao.h"

#include <QStringList>
#include <algorithm>

namespace tavoren {

namespace {

// Numbers the markers of the pieces as they are added.
class TMontagem {
public:
    // The added newline separates the pieces, so none needs a space at its end.
    void linha(const QString& texto) { m_texto += texto + QLatin1Char('\n'); }
    // A line with one value: "%v" in `texto` becomes the next marker.
    void linha(QString texto, const QVariant& valor)
    {
        // The marker number is the count of values held before this one is appended, so the
        // replacement must come first. With two values held, "%v" becomes ":2" and the value lands
        // at index 2. The value itself never enters the text, so a percent sign typed by the user
        // is not taken for a marker.
        texto.replace(QStringLiteral("%v"), QStringLiteral(":") + QString::number(m_valores.size()));
        m_valores << valor;
        linha(texto);
    }
    void linha(QString texto, const QVariant& a, const QVariant& b)
    {
        // Both numbers are taken before either value is appended, hence the + 1 for the second.
        // With three values held, "%a" becomes ":3" and "%b" becomes ":4".
        texto.replace(QStringLiteral("%a"), QStringLiteral(":") + QString::number(m_valores.size()));
        texto.replace(QStringLiteral("%b"), QStringLiteral(":") + QString::number(m_valores.size() + 1));
        m_valores << a << b;
        linha(texto);
    }
    TTrechoSQL trecho() const { return TTrechoSQL(m_texto, m_valores); }

private:
    QString m_texto;
    QVariantList m_valores;
};

// Adds a range condition with either side open. Zero is a real bound and only a negative side
// counts as empty: 10 and -1 give ">= 10", -1 and 50 give "<= 50", and two negative sides add no
// line. The column goes into the text as it is, so callers must pass a fixed expression.
void faixa(TMontagem& m, const QString& coluna, double minimo, double maximo)
{
    if (minimo >= 0 && maximo >= 0)
        m.linha(QStringLiteral("and ") + coluna + QStringLiteral(" between %a and %b"), minimo, maximo);
    else if (minimo >= 0)
        m.linha(QStringLiteral("and ") + coluna + QStringLiteral(" >= %v"), minimo);
    else if (maximo >= 0)
        m.linha(QStringLiteral("and ") + coluna + QStringLiteral(" <= %v"), maximo);
}

} // namespace

// Pieces may be moved or made optional without renumbering, because the markers are assigned as
// the lines are added. What must hold is the SQL order: joins before "where 1=1", conditions after
// it, then order and limit.
TTrechoSQL MontarSelecaoCarteira(const TFiltroCarteira& f, int Empresa)
{
    TMontagem m;
    const QVariant inicio = f.Inicio, fim = f.Fim;
    // The division for med_venda reads vc_qt_ped of the subquery vc, not the output column of the
    // same name that turns null into 0. That inner value is null when there are no invoices, so
    // the average becomes null instead of dividing by zero. With 1000 invoiced, 150 returned and 4
    // invoices, acumulado is 850 and med_venda 212.5.
    for (const char* l :
         {"select cliparcod,c.pardes, c.parfan, clilim,",
          "case when vc_qt_ped is null then 0 else vc_qt_ped end as vc_qt_ped,",
          "(coalesce(fat_vl,0)-coalesce(devol_vl,0)) as acumulado,",
          "case when vp_venda is null then 0 else vp_venda end as vp_venda,",
          "(coalesce(fat_vl,0)-coalesce(devol_vl,0))/vc_qt_ped as med_venda,",
          "case when uc_venda is null then 0 else uc_venda end as uc_venda,",
          "cliducomp,cast((c.parrua ||' '||c.parbai)as varchar(254)) as EndCad,c.parbai,",
          "mundes,munufsigla,atraso as diasatraso,cli_cabecas_gado,cliracod,",
          "rades as ramo,cliloccod,locdes,r.pardes as vendedor,cli_av_codigo,",
          "av_descricao,cg_descricao,c.parcnpjcpf,c.paremail,c.parfone,clicartcod,clicartdes,", "clidnasc", "from cli",
          "join par c on cliparcod=c.parcod", "left join clicart on cliclicartcod=clicartcod",
          "left join mun on climuncodent=muncod", "left join ra on cliracod=racod", "left join loc on cliloccod=loccod",
          "left join par r on clircaparcod=r.parcod", "left join area_venda on cli_av_codigo=av_codigo",
          "left join cliente_grupo on cli_cg_codigo=cg_codigo", "left join rca on clircaparcod=rcaparcod"})
        m.linha(QString::fromUtf8(l));
    // The condition on clircarcaparcod further down needs this join, and both depend on the same
    // test above 0, so they come and go together. The left join alone drops nobody; that later
    // condition removes the clients without the link.
    if (f.VendedorAlternativo > 0) {
        m.linha(QStringLiteral("left join ("));
        m.linha(QStringLiteral("select * from clirca where clircarcaparcod=%v"), f.VendedorAlternativo);
        m.linha(QStringLiteral(") as clirca on cliparcod = clircacliparcod"));
    }
    // The invoiced figures of the period (vc) and the company's sales of the period (vp) in one pass over the
    // invoiced lines; "Qualquer Data" takes every date for both, not only for the last purchase.
    const auto periodoFaturado = [&](TMontagem& m, const QString& antes, const QString& depois) {
        // The word "true" stands in for the date test because the text before it may end in "and",
        // which must be followed by a condition.
        if (f.QualquerData)
            m.linha(antes + QStringLiteral("true") + depois);
        else
            m.linha(antes + QStringLiteral("fat_nf_dtlan between %a and %b") + depois, inicio, fim);
    };
    // The upper limit is the start of the day after Fim, since this column is compared as a moment
    // and not as a day. A period of 1 to 31 March reads from 1 March up to, but not including, 1
    // April, so a sale late on the 31st counts. The condition takes two lines because one call to
    // linha binds at most two values.
    const auto vendaEmpresa = [&](TMontagem& m, const QString& antes, const QString& depois) {
        if (f.QualquerData)
            m.linha(antes + QStringLiteral("fat_opnf_tipo = 'VE' and fat_emp_cod = %v") + depois, Empresa);
        else {
            m.linha(antes + QStringLiteral("fat_opnf_tipo = 'VE' and fat_nf_cadhorario >= %a and fat_nf_cadhorario < %b"),
                    inicio, f.Fim.addDays(1));
            m.linha(QStringLiteral("and fat_emp_cod = %v") + depois, Empresa);
        }
    };
    // Ends in "and", so a condition must follow it directly; periodoFaturado supplies one in both
    // of its branches.
    const QString tipos = QStringLiteral("fat_opnf_tipo in ('VE','VI','VV','BV','DC') and ");
    m.linha(QStringLiteral("left join ("));
    m.linha(QStringLiteral("select fat_par_cod as vc_nfparcod,"));
    // The three sums differ only in the column read and the name given. The names bonif_vl and
    // devol_vl are set here, and the outer select and the purchase range subtract devol_vl from
    // fat_vl.
    for (const char* c : {"fat_vl", "fat_vl_bo", "fat_vl_dc"}) {
        const QString n = QString::fromLatin1(c);
        const QString nome = n == u"fat_vl" ? n : n == u"fat_vl_bo" ? QStringLiteral("bonif_vl") : QStringLiteral("devol_vl");
        periodoFaturado(m, QStringLiteral("round(sum(coalesce(") + n + QStringLiteral(",0)) filter (where ") + tipos,
                        QStringLiteral("),2) as ") + nome + QLatin1Char(','));
    }
    // A client can be in vc through the company's sales alone and then have a count of 0 here. The
    // nullif turns that 0 into null, which the average in the outer select relies on.
    periodoFaturado(m, QStringLiteral("nullif(count(distinct(fat_nf_num)) filter (where ") + tipos,
                    QStringLiteral("), 0) as vc_qt_ped,"));
    vendaEmpresa(m, QStringLiteral("sum(round(fat_vl,2)) filter (where "), QStringLiteral(") as vp_venda"));
    m.linha(QStringLiteral("from sd.vw_fat"));
    m.linha(QStringLiteral("join opnf on fat_opnf_cod=opnfcod"));
    m.linha(QStringLiteral("where fat_nf_sta<> 'EX' and opnfsta<>'C'"));
    // The two conditions are joined by "or", so a row is read when either group of figures needs
    // it, and each filter above then picks its own rows. A change to a filter must be repeated
    // here, or rows it needs would be cut before the sums. The opening piece leaves one
    // parenthesis open, which the next call closes.
    periodoFaturado(m, QStringLiteral("and ((") + tipos, QStringLiteral(")"));
    vendaEmpresa(m, QStringLiteral("or ("), QStringLiteral("))"));
    m.linha(QStringLiteral("group by vc_nfparcod"));
    m.linha(QStringLiteral(") as vc on cliparcod=vc_nfparcod"));
    // The value of the client's last invoice when it is the company's: read for that invoice alone.
    for (const char* l : {"left join lateral (", "select sum(round(nfivl,2)) as uc_venda", "from nf",
                          "join opnf on nfopnfcod=opnfcod", "and opnftopnfcod='VE'", "and opnfsta<>'C'",
                          "and nfsta<>'EX'", "join nfi on nfinfcod=nfcod", "where nfparcod=cliparcod",
                          "and nfnum=cliultnfnum", "and nfserie=cliultnfserie"})
        m.linha(QString::fromUtf8(l));
    // This marker shows why numbers are not written by hand: without an alternative representative
    // it is ":16" when a period is set and ":2" with QualquerData.
    m.linha(QStringLiteral("and nfempparcod=%v"), Empresa);
    // A sum without "group by" gives exactly one row, null when no invoice matches, so joining on
    // true neither loses nor repeats a client. The outer select turns that null into 0.
    m.linha(QStringLiteral(") as uc on true"));
    // Grouping by client keeps this join at one row each, with the largest delay among the
    // client's titles. The closing "where 1=1" lets each filter below start with "and", whichever
    // of them is first.
    for (const char* l : {"left join (", "select docdevparcod as atr_docdevparcod,",
                          "max(f_atraso(docdbai, docdvenc, docdpag )) as atraso", "from doc",
                          "where doctipo in ('CRC','CRO')", "and docsta not in ('BA','RN','EX')",
                          "group by atr_docdevparcod", ") as atr on cliparcod=atr_docdevparcod", "where 1=1"})
        m.linha(QString::fromUtf8(l));
    if (f.Situacao == QLatin1String("Ativo"))
        m.linha(QStringLiteral("and c.parsit = 'A'"));
    else if (f.Situacao == QLatin1String("Inativo"))
        m.linha(QStringLiteral("and c.parsit = 'I'"));
    else if (f.Situacao == QLatin1String("Bloqueado"))
        m.linha(QStringLiteral("and clibloq = 'S'"));
    // The condition text must end in its comparison operator, because the marker is put right
    // behind it. A code of 0 or less means the filter is not filled.
    const auto codigo = [&](const char* condicao, int valor) {
        if (valor > 0)
            m.linha(QString::fromLatin1(condicao) + QStringLiteral("%v"), valor);
    };
    codigo("and cliloccod=", f.Localidade);
    codigo("and cli_av_codigo=", f.AreaVenda);
    // Tested with exists instead of a join, so a client with several matching rows in clilp still
    // appears once.
    if (f.LivroPrecos > 0)
        m.linha(QStringLiteral("and exists (select 1 from clilp where clilpcliparcod=cliparcod and clilplpcod=%v)"),
                f.LivroPrecos);
    codigo("and rcasupparcod=", f.Supervisor);
    codigo("and clircaparcod=", f.Vendedor);
    codigo("and clircarcaparcod=", f.VendedorAlternativo);
    // The typed text is trimmed and put in capitals, so " sp " is compared as "SP"; blanks alone
    // add no condition.
    if (!f.UF.trimmed().isEmpty())
        m.linha(QStringLiteral("and munufsigla=%v"), f.UF.trimmed().toUpper());
    codigo(f.MunicipioEntrega ? "and climuncodent=" : "and c.parmuncod=", f.Municipio);
    codigo("and cliracod =", f.Ramo);
    codigo("and cli_cg_codigo=", f.Grupo);
    codigo("and clipromparcod=", f.Promotor);
    codigo("and cliparcod=", f.Cliente);
    codigo("and clicartcod=", f.Carteira);
    // A client without a last purchase date fails this comparison and leaves the list whenever a
    // period is set.
    if (!f.QualquerData)
        m.linha(QStringLiteral("and cliducomp between %a and %b"), inicio, fim);
    faixa(m, QStringLiteral("cli_cabecas_gado"), f.AnimaisMin, f.AnimaisMax);
    // The expression is written out again because a where clause cannot use the output name
    // acumulado. A client with no invoiced figures counts as 0, so a minimum of 0 keeps it.
    faixa(m, QStringLiteral("(coalesce(fat_vl,0)-coalesce(devol_vl,0))"), f.CompraMin, f.CompraMax);
    if (!f.Busca.trimmed().isEmpty()) {
        const QString coluna = f.BuscaCampo == QLatin1String("Fantasia")   ? QStringLiteral("c.parfan")
                               : f.BuscaCampo == QLatin1String("CNPJ/CPF") ? QStringLiteral("c.parcnpjcpf")
                                                                           : QStringLiteral("c.pardes");
        // The typed text matches as written: '%' and '_' in it are no wildcards.
        QString texto = f.Busca.trimmed().toUpper();
        // The backslash must be doubled first; done later, it would also double those added for
        // '%' and '_'. The text "50%" becomes "50\%" and is bound as "%50\%%", which finds the
        // literal "50%" anywhere in the column.
        texto.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
        texto.replace(QLatin1Char('%'), QStringLiteral("\\%"));
        texto.replace(QLatin1Char('_'), QStringLiteral("\\_"));
        m.linha(QStringLiteral("and upper(") + coluna + QStringLiteral(") like %v"),
                QStringLiteral("%") + texto + QStringLiteral("%"));
    }
    // A CPF has 11 digits and a CNPJ 14, so the length tells them apart as long as the column
    // holds digits without punctuation. An empty document falls on the CPF side, and a null one
    // matches neither.
    if (f.TipoPessoa.startsWith(QLatin1String("CPF")))
        m.linha(QStringLiteral("and length(c.parcnpjcpf) <= 11"));
    else if (f.TipoPessoa.startsWith(QLatin1String("CNPJ")))
        m.linha(QStringLiteral("and length(c.parcnpjcpf) > 11"));
    // The accented "Não" is a QStringLiteral because QLatin1String would read its UTF-8 bytes as
    // separate characters and never match.
    m.linha(f.SemVenda == QLatin1String("Sim")   ? QStringLiteral("and cliducomp is null")
            : f.SemVenda == QStringLiteral("Não") ? QStringLiteral("and cliducomp is not null")
                                                 : QStringLiteral("and 1=1"));
    static const std::pair<const char*, const char*> ordens[] = {
        {"Código", "cliparcod"},           {"Razão", "pardes"},
        {"Qtde. Animais", "cli_cabecas_gado"}, {"Valor Acumulado", "acumulado"},
        {"Data Ult. Compra", "cliducomp"}, {"Qtde Dias de Atraso", "diasatraso"},
        {"Ramo de Atividade", "ramo"},     {"Município", "mundes"},
        {"UF", "munufsigla"},              {"Localidade", "locdes"}};
    // The order column comes from the fixed table, and an unknown name leaves "pardes". A bare
    // name in "order by" refers to the output column first, so "pardes" means the client's name
    // although par is joined twice, and calculated columns such as acumulado can be used too.
    QString ordem = QStringLiteral("pardes");
    for (const auto& [nome, coluna] : ordens)
        if (f.Ordem == QString::fromUtf8(nome))
            ordem = QString::fromLatin1(coluna);
    m.linha(QStringLiteral("order by ") + ordem + (f.Crescente ? QString() : QStringLiteral(" desc ")));
    // Zero or a negative number leaves the statement without a limit.
    if (f.Limite > 0)
        m.linha(QStringLiteral("limit %v"), f.Limite);
    return m.trecho();
}

int AplicarCarteira(TDatabase& Banco, QList<int> Clientes, const TAplicacaoCarteira& v, int Empresa, int Usuario,
                    const std::function<void(int)>& Progresso)
{
    // std::unique drops only neighbouring duplicates, so the sort must come first: 7, 3, 7 becomes
    // 3, 7. The list is a copy, so the caller's order is untouched.
    std::sort(Clientes.begin(), Clientes.end());
    Clientes.erase(std::unique(Clientes.begin(), Clientes.end()), Clientes.end());
    // An unfilled value becomes a null, which coalesce in the update replaces by the column's
    // present content.
    const auto ou = [](auto valor) { return valor > 0 ? QVariant(valor) : QVariant(); };
    // Each value changes its column only when above 0: such columns cannot be cleared here.
    const QVariantList colunas{ou(v.Localidade), ou(v.AreaVenda),      ou(v.Vendedor), ou(v.Grupo),
                               ou(v.Ramo),       ou(v.Promotor),       ou(v.ValorMinBoleto),
                               ou(v.ValorMinPedido), ou(v.Limite),     ou(v.PercBonifTroca), ou(v.Carteira)};
    // With no value filled, the update of cli is skipped instead of rewriting each row with its
    // own content.
    bool algumaColuna = false;
    for (const QVariant& c : colunas)
        algumaColuna = algumaColuna || !c.isNull();
    // The clients go in blocks, in code order: each block's rows locked first, then written set by set, so the
    // apply's locks follow one order and its progress moves block by block.
    constexpr int kBloco = 200;
    return TControleTransacao::Executar(Banco, [&] {
        int n = 0;
        // 450 clients make blocks of 200, 200 and 50. An empty list runs no block, so the result
        // is 0 and Progresso is not called.
        for (qsizetype inicio = 0; inicio < Clientes.size(); inicio += kBloco) {
            QStringList codigos;
            for (qsizetype i = inicio; i < qMin(Clientes.size(), inicio + kBloco); ++i)
                codigos << QString::number(Clientes[i]);
            // The codes travel as one array text such as "{3,7}", so the statement needs a single
            // marker whatever the block's size.
            const QString lista = QLatin1Char('{') + codigos.join(QLatin1Char(',')) + QLatin1Char('}');
            // The block's clients that exist, locked in code order.
            TQuery travados(QStringLiteral("select cliparcod from cli where cliparcod = any(cast(:0 as integer[])) "
                                           "order by cliparcod for update"));
            travados.SetDatabase(&Banco);
            travados.Open(lista);
            // Codes without a row in cli are dropped here. Otherwise the inserts below, which take
            // their clients from the array, would try to link clients that do not exist, and the
            // count would include them.
            QStringList existentes;
            for (; !travados.Eof(); travados.Next())
                existentes << travados.Fields(0).AsString();
            travados.Close();
            if (existentes.isEmpty())
                continue;
            const QString bloco = QLatin1Char('{') + existentes.join(QLatin1Char(',')) + QLatin1Char('}');
            // The order of colunas must match markers :0 to :10, from Localidade to Carteira; the
            // block follows as :11.
            if (algumaColuna)
                ExecutarComando(
                    Banco,
                    QStringLiteral("update cli set cliloccod = coalesce(:0, cliloccod), cli_av_codigo = coalesce(:1, "
                                   "cli_av_codigo), clircaparcod = coalesce(:2, clircaparcod), cli_cg_codigo = "
                                   "coalesce(:3, cli_cg_codigo), cliracod = coalesce(:4, cliracod), clipromparcod = "
                                   "coalesce(:5, clipromparcod), cli_valorminbol = coalesce(:6, cli_valorminbol), "
                                   "cli_valorminped = coalesce(:7, cli_valorminped), clilim = coalesce(:8, clilim), "
                                   "cli_perc_bon_troca_pv = coalesce(:9, cli_perc_bon_troca_pv), cliclicartcod = "
                                   "coalesce(:10, cliclicartcod) where cliparcod = any(cast(:11 as integer[]))"),
                    colunas + QVariantList{bloco});
            if (v.Inativar)
                ExecutarComando(Banco,
                                QStringLiteral("update par set parsit = 'I' where parcod = any(cast(:0 as integer[]))"),
                                bloco);
            // Runs after the general update, so clearing the promoter wins when a new promoter is
            // given as well.
            if (v.ApagarPromotor)
                ExecutarComando(Banco,
                                QStringLiteral("update cli set clipromparcod = null where cliparcod = any(cast(:0 as "
                                               "integer[]))"),
                                bloco);
            // The delete flag has no effect without a code, since it only chooses between removing
            // and adding that link. The insert names :1 before :0; the statements here whose
            // markers repeat or stand out of order go through ExecutarComandoPorNumero.
            if (v.VendedorAlternativo > 0) {
                const QVariantList p{bloco, v.VendedorAlternativo};
                if (v.ApagarVendedorAlternativo)
                    ExecutarComando(Banco,
                                    QStringLiteral("delete from clirca where clircacliparcod = any(cast(:0 as "
                                                   "integer[])) and clircarcaparcod = :1"),
                                    p);
                else
                    ExecutarComandoPorNumero(Banco,
                                    QStringLiteral("insert into clirca (clircacliparcod, clircarcaparcod) select c, :1 "
                                                   "from unnest(cast(:0 as integer[])) c on conflict do nothing"),
                                    p);
            }
            if (v.LivroPrecos > 0) {
                // Setting a price book takes two steps: existing rows of this company are changed,
                // then clients without one get a row. If client 3 has a row and 7 has none, 3 is
                // updated and 7 inserted. In the reverse order the update would also mark the new
                // rows as altered.
                if (v.ApagarLivroPrecos) {
                    ExecutarComando(Banco,
                                    QStringLiteral("delete from clilp where clilpcliparcod = any(cast(:0 as "
                                                   "integer[])) and clilpempparcod = :1 and clilplpcod = :2"),
                                    QVariantList{bloco, Empresa, v.LivroPrecos});
                } else {
                    ExecutarComando(Banco,
                                    QStringLiteral("update clilp set clilplpcod = :0,clilpaltusuparcod = "
                                                   ":1,clilpalthorario = now() where clilpcliparcod = any(cast(:2 as "
                                                   "integer[])) and clilpempparcod = :3 "),
                                    QVariantList{v.LivroPrecos, Usuario, bloco, Empresa});
                    ExecutarComandoPorNumero(
                        Banco,
                        QStringLiteral("insert into clilp (clilpcadusuparcod,clilpcadhorario,clilpcliparcod,"
                                       "clilpempparcod,clilplpcod) select :0, now(), c, :2, :3 from unnest(cast(:1 as "
                                       "integer[])) c where not exists (select 1 from clilp where clilpcliparcod = c "
                                       "and clilpempparcod = :2)"),
                        QVariantList{Usuario, bloco, Empresa, v.LivroPrecos});
                }
            }
            // A client already linked to the type keeps its row and sequence. One with no types
            // starts at 1, and one holding 1, 2 and 5 gets 6. Codes in the block are distinct, so
            // each client gains at most one row per run and the maximum read is current.
            if (v.TipoCobranca > 0) {
                if (v.ApagarTipoCobranca)
                    ExecutarComando(Banco,
                                    QStringLiteral("delete from clitc where clitccliparcod = any(cast(:0 as "
                                                   "integer[])) and clitctccod = :1"),
                                    QVariantList{bloco, v.TipoCobranca});
                else
                    // A new link takes the client's highest sequence plus 1, read under the client's lock.
                    ExecutarComandoPorNumero(
                        Banco,
                        QStringLiteral("insert into clitc (clitccliparcod, clitctccod, clitcseq) select c, :1, "
                                       "coalesce((select max(clitcseq) from clitc where clitccliparcod = c), 0) + 1 "
                                       "from unnest(cast(:0 as integer[])) c where not exists (select 1 from clitc "
                                       "where clitccliparcod = c and clitctccod = :1)"),
                        QVariantList{bloco, v.TipoCobranca});
            }
            // Counts the clients found and locked, even when a statement left some of them as they
            // were.
            n += int(existentes.size());
            // Calling an empty std::function would throw and undo the whole run. The number is
            // reported inside the transaction, before anything is committed.
            if (Progresso)
                Progresso(n);
        }
        return n;
    });
}

// The leading "0" keeps the list valid when no client is marked. Order and duplicates are kept: 7,
// 3 gives "0,7,3".
QString ParametroClientesAnalitico(const QList<int>& Clientes)
{
    QString p = QStringLiteral("0");
    for (int c : Clientes)
        p += QLatin1Char(',') + QString::number(c);
    return p;
}

} // namespace tavoren
