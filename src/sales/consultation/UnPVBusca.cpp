/*
 * Searches sales orders for a calling screen by supplying what the base form leaves open: the
 * statement, grid columns, filter layout and row colours. The constructor declares the columns,
 * builds the filters and only then sets their defaults; the base runs Selecionar when the form is
 * shown and after a filter code changes. Selecionar turns the boxes and edits into one condition
 * plus a list of bound values and hands them to AbrirBusca. The same column table feeds grid and
 * statement, so one index means the same column in both.
 */
#include "UnPVBusca.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/ProvedorRespostas.h"

namespace tavoren {

namespace {

// The function-local static lives until the program ends, which the base form needs: it keeps a
// reference to it and still writes to it in its destructor. The forms of this class share this one
// object.
TMemoriaPVBusca& memoria()
{
    static TMemoriaPVBusca m;
    return m;
}

const char* const kClienteLista =
    "Select cliparcod as Cod, pardes as Descricao ,parfan as Fantasia ,parcnpjcpf as CNPJCPF ,mundes as Municipio "
    ",clibaient as Bairro ,cliruaent as Logradouro ,parfone as Fone1 ,parcel as Fone2 from par join cli on parcod = "
    "cliparcod left join mun on muncod=parmuncod where pardes like :0 Order By pardes";
const char* const kVendedorLista =
    "select parcod, pardes as Descricao, parfan as Fantasia, parcnpjcpf as CNPJ from par join rca on parcod = "
    "rcaparcod where pardes like :0 and parsit = 'A' order by pardes";

// This expression is also what the status column is searched and sorted by, so typing there
// matches these words, not the stored codes. DBGridBDrawColumnCell compares the same words, so
// change both together. A code not listed comes through as it is.
const char* const kStatus =
    "case when pvsta='AP' then 'PENDENTE' when pvsta='AB' then 'BLOQUEADO' when pvsta='AA' then 'APROVADO' when "
    "pvsta='MP' then 'SEPARANDO' when pvsta='MT' then 'MONTADO' when pvsta='FT' then 'FATURADO' else pvsta end";

const char* const kOrigem =
    "pv left join par as par1 on (pvrcaparcod=par1.parcod) left join par as par2 on (pvcliparcod=par2.parcod) left "
    "join cli on pvcliparcod=cliparcod left join mun on muncod = climuncodent left join loc on cliloccod=loccod left "
    "join opnf on pvopnfcod=opnfcod left join tc on pvtccod=tccod left join plpg on pvplpgcod=plpgcod left join nf on "
    "nfpvcod = pvcod";

// A column's position is the number remembered between searches: the status column is 9, counted
// from 0. Keep the names pvcod and pvempparcod, because DBGridBDblClick reads them from the chosen
// row.
const TColunaPVBusca kColunas[] = {
    ColunasPVBusca::Numero,
    ColunasPVBusca::Filial,
    ColunasPVBusca::Lancamento,
    {"codcli", "par2.parcod", "Cód.Cli"},
    ColunasPVBusca::Cliente,
    ColunasPVBusca::Total,
    ColunasPVBusca::Atendido,
    ColunasPVBusca::Cobranca,
    ColunasPVBusca::Plano,
    {"pvsit", kStatus, "Situação"},
    ColunasPVBusca::Operacao,
    ColunasPVBusca::Fantasia,
    ColunasPVBusca::Vendedor,
    ColunasPVBusca::Localidade,
    ColunasPVBusca::Cidade,
    ColunasPVBusca::UF,
    {"pvcadusuparcod", "pvcadusuparcod", "Cód.Func"},
};

} // namespace

TFormPVBusca::TFormPVBusca(TQuery& QueryPV, QWidget* parent)
    : TFormPVBuscaBase(QStringLiteral("Busca - [v23.09.26.01]"), QueryPV, memoria(), kClienteLista, kVendedorLista)
{
    Q_UNUSED(parent);
    setObjectName(QStringLiteral("FormPVBusca"));
    AdicionarColunas(kColunas);

    using F = TFormPVBusca;
    // Built once and reused by later forms; it can be shared because it names members of the
    // class, not controls of one form.
    static const TDeclaracaoTela filtros = TDeclaracaoTela::Juntar({FiltrosComuns(), {
          Combo("cbCanalVenda", "", "Canal de Venda")
              .Itens({QStringLiteral("Todos"), QStringLiteral("Pedido de Venda"), QStringLiteral("Força de Vendas")})
              .Em(&F::cbCanalVenda).AoMudar(&F::Selecionar),
          Linha(),
          Edit("EditLoccod", "Localidade").LarguraMaxima(80).Em(&F::EditLoccod)
              .Lookup(Lookups::Localidade, "bbLoc", {{"EditLocDes", 3}}),
          Linha(),
          Edit("EditEmpCod", "Empresa").LarguraMaxima(80).Em(&F::EditEmpCod)
              .Lookup(Lookups::Empresa, "bbEmp", {{"EditEmpDes", 3}}),
          Linha(),
          Check("cbAP", "", "Orçamento").Em(&F::cbAP).AoClicar(&F::Selecionar),
          Check("cbAB", "", "Bloqueado").Em(&F::cbAB).AoClicar(&F::Selecionar),
          Check("cbAA", "", "Aprovado").Em(&F::cbAA).AoClicar(&F::Selecionar),
          Check("cbMP", "", "Separando").Em(&F::cbMP).AoClicar(&F::Selecionar),
          Check("cbMT", "", "Montado").Em(&F::cbMT).AoClicar(&F::Selecionar),
          Check("cbFT", "", "Faturado").Em(&F::cbFT).AoClicar(&F::Selecionar),
          Linha()},
        FiltroOperacoes(), {
          Check("cbBloq", "", "Somente Bloqueado Auto.").Colunas(2).Em(&F::cbBloq).AoClicar(&F::Selecionar),
          Check("chkObservacao", "", "Somente Com Observação").Colunas(2).Em(&F::chkObservacao)
              .AoClicar(&F::Selecionar),
          Linha()},
        FiltroPeriodo(), {
          Check("CheckQData", "", "Qualquer Data").Colunas(2).Em(&F::CheckQData)},
        FimFiltros()});
    ConstruirFiltros(filtros);
    // The box pointers are null until ConstruirFiltros has run. cbFT is left out, so orders with
    // status FT stay hidden until the user ticks it.
    for (QCheckBox* c : {cbAP, cbAB, cbAA, cbMP, cbMT, CBG, CBGC, CBC})
        c->setChecked(true);
    PrepararFiltros();
}

void TFormPVBusca::Selecionar()
{
    const QList<TColunaBusca> colunas = ColunasBusca(kColunas);
    // What the user typed or chose is bound; the status lists are the check boxes' own codes.
    QString condicao = QStringLiteral("pvcliparcod > 0 and pvcanal in ('TL','FV')");
    QVariantList valores;
    // The cast drops the time of day, so orders entered at any hour of the last day still fall
    // within the period.
    if (!CheckQData->isChecked()) {
        condicao += QStringLiteral(" and (cast(pvcadhorario as date) between :1 and :2)");
        valores << DTPVenc1->date() << DTPVenc2->date();
    }
    condicao += QStringLiteral(" and pvsta in (")
                + CodigosMarcados({{cbAP, "AP"}, {cbAB, "AB"}, {cbAA, "AA"}, {cbMP, "MP"}, {cbMT, "MT"}, {cbFT, "FT"}})
                + QLatin1Char(')');
    if (cbBloq->isChecked())
        condicao += QStringLiteral(" and pvbloq = 'S'");
    if (chkObservacao->isChecked())
        condicao += QStringLiteral(" and coalesce(trim(pvobsped),'')<>''");
    // Placeholders are numbered by the values already bound, so the dates must come first. With
    // the period on, client 12 and invoice 345 become :3 and :4; with "Qualquer Data" ticked they
    // become :1 and :2. What is appended below binds nothing.
    FiltrarCodigos(condicao, valores,
                   {{EditDev, "pvcliparcod"}, {EditRca, "pvrcaparcod"}, {EditCarCod, "pvcarcod"},
                    {EditEmpCod, "pvempparcod"}, {EditNota, "nfnum"}, {EditLoccod, "loccod"}});
    if (cbCanalVenda->currentIndex() == 1)
        condicao += QStringLiteral(" and pvcanal in ('TL')");
    else if (cbCanalVenda->currentIndex() == 2)
        condicao += QStringLiteral(" and pvcanal in ('FV')");
    condicao += QStringLiteral(" and opnfsta in (") + CodigosMarcados({{CBG, "G"}, {CBGC, "GC"}, {CBC, "C"}})
                + QLatin1Char(')');

    TConsultaBusca busca(colunas, QString::fromLatin1(kOrigem), condicao, valores, 0);
    busca.Limitar(true, 200);
    // A remembered index beyond the last column falls back to the first, so kColunas is not read
    // out of bounds.
    const int coluna = ColunaBusca() < int(std::size(kColunas)) ? ColunaBusca() : 0;
    AbrirBusca(busca, coluna, QString::fromLatin1(kColunas[coluna].nome));
}

// The column argument is ignored, so every cell of a row gets the same colour.
QColor TFormPVBusca::DBGridBDrawColumnCell(int linha, int)
{
    return CorSituacao(linha, u"pvsit",
                       {{"PENDENTE", QColor(0x80, 0x00, 0x00)}, {"APROVADO", QColor(0x00, 0x80, 0xC0)},
                        {"SEPARANDO", QColor(0xFF, 0x80, 0x00)}, {"MONTADO", QColor(0x00, 0x80, 0x00)},
                        {"FATURADO", QColor(0x80, 0x80, 0x80)}, {"BLOQUEADO", QColor(0x80, 0x00, 0x80)}});
}

} // namespace tavoren
