/*
 * Keeps a proposal's header, items and expenses in three cached-update queries and fills in their
 * derived values as rows are made and posted. Abrir loads the header; QPIAfterScroll then reloads
 * both details by its code, notes its version and tells the screen through AoMudarProposta.
 * Posting the header runs RatearDespesasItens, which rewrites the items, and each item's own post
 * refreshes vlCusto. Items copy their company and supplier from the current header, so it has to
 * hold them before items are added. No method here applies the caches.
 */
#include "UnDMPropImportacao.h"

#include "framework/data/Arredondamento.h"
#include "framework/data/CamposObrigatorios.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "UnTiposCompra.h"

#include <stdexcept>

namespace tavoren {

namespace {

// The item's cost per package, the same sum the grid and the landed cost read.
const char* const kCustoPII =
    "case when coalesce(piiqtde, 0) > 0 then (coalesce(piivl, 0) + coalesce(piivlipi, 0) + coalesce(piivldespnrat, 0) "
    "+ coalesce(piivloutrasdesp, 0) + coalesce(piivloutrasdespforn, 0) + coalesce(piivlfrete, 0) "
    "+ coalesce(piivlfreteconhecfrete, 0) + coalesce(piivlseguro, 0) + coalesce(piivlicmsst, 0) "
    "- coalesce(piivldesc, 0)) / piiqtde else 0 end";

// Rounds to two places and goes through text, so the binary tail of a double stays out of the
// money fields: 33.3333 becomes "33.33". A text that does not parse gives zero.
TDecimal Centavos(double v)
{
    return TDecimal::DeTexto(QString::number(ArredondarValor(v, 2), 'f', 2)).value_or(TDecimal());
}

} // namespace

// Adds nine cost columns and takes off the discount. kCustoPII sums the same columns in SQL, so a
// cost added to one belongs in the other too; otherwise vlCusto would shift between loading a row
// and posting it.
TDecimal CustoTotalItemProposta(const TDataSet& i)
{
    TDecimal soma;
    for (const char16_t* c : {u"piivl", u"piivlipi", u"piivldespnrat", u"piivloutrasdesp", u"piivloutrasdespforn",
                              u"piivlfrete", u"piivlfreteconhecfrete", u"piivlseguro", u"piivlicmsst"})
        soma = soma + i[c].AsDecimal();
    return soma - i[u"piivldesc"].AsDecimal();
}

TDecimal CustoItemProposta(const TDataSet& i)
{
    const TDecimal quantidade = i[u"piiqtde"].AsDecimal();
    // A zero or negative quantity costs zero, as in the SQL's case, and the division is never
    // reached.
    if (quantidade <= TDecimal())
        return TDecimal();
    const TDecimal soma = CustoTotalItemProposta(i);
    // Both sides are in the same ten-thousandths scale, so it cancels out: 100.00 over 3 is
    // 1000000 / 30000, kept as 33.3333.
    const double custo = double(soma.Decimilesimos()) / double(quantidade.Decimilesimos());
    return TDecimal::DeTexto(QString::number(ArredondarValor(custo, 4), 'f', 4)).value_or(TDecimal());
}

TDMPropImportacao::TDMPropImportacao(QObject* Dono)
    : QObject(Dono),
      // Left out: what the queries read beside their tables, the version the save raises, the observation written
      // by its own statement and the costs f_calcular_custo_pii writes.
      UsPI(TUpdateSQL::Table(QStringLiteral("pi"), {QStringLiteral("picod")}, true,
                             {QStringLiteral("piversao"), QStringLiteral("piobs")})),
      UsPII(TUpdateSQL::Table(QStringLiteral("pii"),
                              {QStringLiteral("piipicod"), QStringLiteral("piiprocod"), QStringLiteral("piiuvecod")},
                              true,
                              {QStringLiteral("prodes"), QStringLiteral("uvedes"), QStringLiteral("proref"),
                               QStringLiteral("vlCusto"), QStringLiteral("piicustocompra"),
                               QStringLiteral("piicustoreal")})),
      UsPIOD(TUpdateSQL::Table(QStringLiteral("piod"), {QStringLiteral("piodpicod"), QStringLiteral("piodcod")}, true,
                               {QStringLiteral("TopDes")})),
      DsPI(&QPI, false), DsPII(&QPII, false), DsPIOD(&QPIOD, false)
{
    setObjectName(QString()); // several may live at once
    QPI.Name = QStringLiteral("QPI");
    QPI.SetSQL(QStringLiteral("select * from pi where picod=:0 "));
    QPI.SetUpdateObject(&UsPI);
    QPI.SetCachedUpdates(true);
    QPII.Name = QStringLiteral("QPII");
    // The left joins keep an item whose product or unit has no row. The quoted alias keeps its
    // mixed case, the name the item's BeforePost writes to.
    QPII.SetSQL(QStringLiteral("select pii.*,prodes,uvedes,proref, ") + QLatin1String(kCustoPII)
                + QStringLiteral(" as \"vlCusto\" from pii left join pro on procod = piiprocod left join uve on "
                                 "uveprocod = procod and uvecod = piiuvecod where piipicod = :0 order by piiseq"));
    QPII.SetUpdateObject(&UsPII);
    QPII.SetCachedUpdates(true);
    QPIOD.Name = QStringLiteral("QPIOD");
    QPIOD.SetSQL(QStringLiteral("select piod.*, (select pitopdes from pitop where pitopcod = piodtopcod) as \"TopDes\" "
                                "from piod where piodpicod = :0 order by piodcod"));
    QPIOD.SetUpdateObject(&UsPIOD);
    QPIOD.SetCachedUpdates(true);

    // Money as "25,90" wherever the proposal is shown; rates keep their own forms.
    QPI.DeclararDinheiro({"pivl", "pivlpro", "pibcicms", "pivlicms", "pivlfrete", "pivldesc", "pivlisento", "pivlipi",
                          "pivloutrasdesp", "pitaxaorigem", "pitaxaforn", "pibcicmsst", "pivlicmsst", "pivlseguro",
                          "pivloutros"});
    QPII.DeclararDinheiro({"piivl", "piivlunit", "piivltabunit", "piivlfrete", "piivlmarinhamerc", "piivldesc",
                           "piivldescunit", "vlCusto", "piibcicms", "piivlicms", "piibcicmsst", "piivlicmsst",
                           "piibcipi", "piivlipi", "piibcpis", "piivlpis", "piibccofins", "piivlcofins", "piivlisento",
                           "piivloutros", "piivloutrasdesp", "piivldesprat", "piivldespnrat", "piivloutrasdespforn",
                           "piivlseguro", "piiimpvlsiscomex", "piiimpbcii", "piiimpvlii", "piitaxaforn",
                           "piitaxaorigem", "piivlarmazenagem", "piitaxadestbrl", "piiasstecnica", "piivlfreteporto",
                           "piivlfretecliente", "piitaxabancaria", "piicustocompra", "piicustoreal"});
    QPIOD.DeclararDinheiro({"piodvc"});
    // Exchange rates: reais per unit of the currency, to four places.
    QPI.AfterOpen = [](TDataSet& d) {
        d[u"pivldolar"].SetRequired(true);
        d[u"pivldolar"].SetDisplayLabel(QStringLiteral("Cambio FOB"));
        for (const char16_t* c : {u"pivldolar", u"pivldolarfrete", u"pidolarptax"})
            d[c].SetDisplayFormat(FormatoDinheiro(2, 4));
    };
    QPII.AfterOpen = [](TDataSet& d) { d[u"piiqtde"].SetDisplayFormat(QStringLiteral("#,##0.####")); };
    QPIOD.AfterOpen = [](TDataSet& d) { d[u"piodvldolar"].SetDisplayFormat(FormatoDinheiro(2, 4)); };
    QPI.OnNewRecord = [this](TDataSet& d) { QPINewRecord(d); };
    QPI.BeforePost = [this](TDataSet& d) { QPIBeforePost(d); };
    QPI.AfterScroll = [this](TDataSet&) { QPIAfterScroll(); };
    QPII.OnNewRecord = [this](TDataSet& d) { QPIINewRecord(d); };
    // This also runs on the posts made by RatearDespesasItens, so the cost takes in the share,
    // freight and discount just written.
    QPII.BeforePost = [](TDataSet& d) { d[u"vlCusto"].SetAsDecimal(CustoItemProposta(d)); };
    QPIOD.OnNewRecord = [](TDataSet& d) { d[u"piodpiempparcod"].SetAsInteger(Sessao().Empresa); };
}

void TDMPropImportacao::Abrir(int Proposta)
{
    QPI.Close();
    QPI.Open(Proposta);
    // Called directly so that details and version match the header just opened, whether or not
    // Open fires AfterScroll.
    QPIAfterScroll();
}

// Without a current header, or with one whose code is still 0, the details are opened for code 0
// and the version is -1.
void TDMPropImportacao::QPIAfterScroll()
{
    const bool atual = QPI.Active() && !QPI.IsEmpty();
    const int proposta = atual ? QPI[u"picod"].AsInteger() : 0;
    m_versao = proposta > 0 ? QPI[u"piversao"].AsInteger() : -1;
    bool estrangeiro = false;
    // Without a supplier the proposal counts as domestic. With one, a null country converts to 0,
    // which differs from 1058 and so counts as foreign.
    if (atual && QPI[u"piparcod"].AsInteger() > 0) {
        const QVariant pais =
            AbrirConsultaValor(QStringLiteral("select parpaiscod from par where parcod=:0"), QPI[u"piparcod"].AsInteger());
        estrangeiro = pais.toInt() != 1058;
    }
    for (TQuery* q : {&QPII, &QPIOD}) {
        q->Close();
        q->Open(proposta);
    }
    // Comes last, so the screen finds version, items and expenses already in place when it reacts.
    if (AoMudarProposta)
        AoMudarProposta(estrangeiro);
}

void TDMPropImportacao::QPINewRecord(TDataSet& d)
{
    d[u"piempparcod"].SetAsInteger(Sessao().Empresa);
    // 0 is a placeholder: the real code is drawn when the header is first posted.
    d[u"picod"].SetAsInteger(0);
    d[u"picadhorario"].SetAsDateTime(QDateTime::currentDateTime());
    d[u"picadusuparcod"].SetValue(Sessao().Usuario);
    d[u"pitipofrete"].SetAsString(TipoFreteParaTexto(0));
    d[u"pista"].SetAsString(QStringLiteral("AA"));
    d[u"piversao"].SetAsInteger(0);
    // The running totals start at 0; the rates a foreign proposal needs stay empty until typed.
    for (const char16_t* c : {u"pivl", u"pibcicms", u"pivlicms", u"pivlfrete", u"pivldesc", u"pivlisento", u"pivlipi",
                              u"pivloutrasdesp", u"pitaxaorigem"})
        d[c].SetAsDecimal(TDecimal());
}

// The order matters. The apportioning posts any item still in edit, so the empty test counts it;
// the sequence is read last, so a proposal refused for lack of items uses up no number.
void TDMPropImportacao::QPIBeforePost(TDataSet& d)
{
    RatearDespesasItens();
    if (QPII.IsEmpty())
        throw std::runtime_error("Informe os itens da proposta.");
    d[u"pista"].SetAsString(QStringLiteral("AA"));
    const double dolar = d[u"pivldolar"].AsFloat();
    // The rate raised by piptax percent, to four places: 5.20 with 1.5 gives 5.20 + 0.078 = 5.278.
    d[u"pidolarptax"].SetAsFloat(ArredondarValor(dolar + dolar * d[u"piptax"].AsFloat() / 100, 4));
    if (d.State() == TDataSetState::dsInsert)
        d[u"picod"].SetAsLargeInt(ObterProximoValorSequencia(QStringLiteral("pi_picod_seq")));
}

// Company and supplier are copied once, when the row is made; a later change of supplier in the
// header is not carried to existing items by this method.
void TDMPropImportacao::QPIINewRecord(TDataSet& d)
{
    d[u"piipiempparcod"].SetAsInteger(QPI[u"piempparcod"].AsInteger());
    d[u"piipiparcod"].SetAsInteger(QPI[u"piparcod"].AsInteger());
    for (const char16_t* c : {u"piiqtde", u"piivl", u"piibcicms", u"piibcicmsst", u"piivlipi", u"piivloutrasdesp"})
        d[c].SetAsDecimal(TDecimal());
}

// Goes over the items three times: to sum their values, to work out the shares, and to write them.
// The shares are held by position, so the passes rely on visiting the rows in the same order.
// Running it again gives the same result, since each share is set, not added to the old one.
void TDMPropImportacao::RatearDespesasItens()
{
    // Rows still being edited are posted first, so that their typed values enter the sums.
    if (QPII.IsEditing())
        QPII.Post();
    if (QPIOD.IsEditing())
        QPIOD.Post();
    TDecimal total = QPI[u"pivloutrasdesp"].AsDecimal();
    {
        TControlesDesligados guarda(QPIOD);
        QPIOD.VisitarRegistros([&](bool) { total = total + QPIOD[u"piodvc"].AsDecimal(); });
    }
    TControlesDesligados guarda(QPII);
    TDecimal somaValores;
    int maior = 0, n = 0; // the item of the greatest value takes what rounding leaves
    TDecimal valorMaior;
    QPII.VisitarRegistros([&](bool) {
        ++n;
        const TDecimal v = QPII[u"piivl"].AsDecimal();
        somaValores = somaValores + v;
        // Position counts from 1, and 0 means none yet, so the first row is taken even at value
        // zero. On a tie the earlier item stays.
        if (maior == 0 || v > valorMaior) {
            maior = n;
            valorMaior = v;
        }
    });
    if (n == 0)
        return;
    // Equal shares, used when the item values add up to zero or less and give no proportion to
    // follow.
    const QList<TDecimal> iguais = RatearValor(n, total);
    const double freteHeader = QPI[u"pivlfrete"].AsFloat();
    TDecimal distribuido;
    int i = 0;
    QList<TDecimal> partes;
    QPII.VisitarRegistros([&](bool) {
        // One scale factor cancels against the sum and the other is divided out by 10000. With
        // 100.00 to spread over three items of 10.00, each gets 33.33.
        const TDecimal parte = somaValores > TDecimal()
                                   ? Centavos(double(total.Decimilesimos()) * double(QPII[u"piivl"].AsDecimal().Decimilesimos())
                                              / double(somaValores.Decimilesimos()) / 10000.0)
                                   : iguais[i];
        partes << parte;
        distribuido = distribuido + parte;
        ++i;
    });
    // The difference can have either sign. In the example above 99.99 was handed out, so the first
    // item ends with 33.34 and the shares add up to 100.00.
    partes[maior - 1] = partes[maior - 1] + (total - distribuido);
    i = 0;
    QPII.VisitarRegistros([&](bool) {
        QPII.Edit();
        const double quantidade = QPII[u"piiqtde"].AsFloat();
        // Zero freight means not filled in: 1.50 per package times 40 gives 60.00. Once filled, it
        // is left alone even if the header's freight changes.
        if (QPII[u"piivlfrete"].AsDecimal() == TDecimal())
            QPII[u"piivlfrete"].SetAsDecimal(Centavos(freteHeader * quantidade));
        // A row without its per-package discount had it in piivldesc, as typed: that becomes the package's.
        if (QPII[u"piivldescunit"].IsNull())
            QPII[u"piivldescunit"].SetAsDecimal(QPII[u"piivldesc"].AsDecimal());
        // Always worked out from the per-package discount, so repeated runs do not multiply it
        // again: 0.75 times 40 stays 30.00.
        QPII[u"piivldesc"].SetAsDecimal(Centavos(QPII[u"piivldescunit"].AsFloat() * quantidade));
        QPII[u"piivloutrasdesp"].SetAsDecimal(partes[i++]);
        QPII.Post();
    });
}

} // namespace tavoren
