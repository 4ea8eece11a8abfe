/*
 * Builds and runs the search over counter orders. The constructor declares the filter controls and
 * their starting state, Selecionar turns that state into one SQL condition with its bound values,
 * and DBGridBDrawColumnCell tints the rows by status. The table kColunas ties them together: it
 * supplies the grid's columns, the column list of the query and the name of the column the search
 * opens on. Clicking a status check box runs Selecionar again, which composes the whole condition
 * anew and keeps nothing of the previous one.
 */
#include "UnPVBalcaoBusca.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/Sessao.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/ProvedorRespostas.h"
#include "sales/rules/UnAuxiliaresPedido.h"

namespace tavoren {

namespace {

// The memory is created at the first call and lives until the program ends, so it outlasts the
// form, and every instance of the form works on the same one. Index 1 is ColunasPVBusca::Numero in
// kColunas, the same column Selecionar falls back to.
TMemoriaPVBusca& memoria()
{
    static TMemoriaPVBusca m{.coluna = 1};
    return m;
}

// A code without a branch is shown as it is stored. DBGridBDrawColumnCell looks up these exact
// words, so a word changed here has to change there too. The where clause goes on testing the
// two-letter codes.
const char* const kStatus =
    "case when pvsta='AP' then 'ORÇAMENTO' when pvsta='AA' then 'VENDA' when pvsta='MP' then 'SEPARANDO' when "
    "pvsta='MT' then 'NO CAIXA' when pvsta='FT' then 'FATURADO' else pvsta end";

// The left joins keep an order in the list when its operation, client, plan or invoice is absent;
// an inner join would drop it. The table par is joined twice, par1 as the seller and par2 as the
// client, so a column of par needs the alias. mun and loc hang on cli and must follow it.
const char* const kOrigem =
    "pv left join opnf on pvopnfcod=opnfcod left join par as par1 on (pvrcaparcod=par1.parcod) left join par as par2 "
    "on (pvcliparcod=par2.parcod) left join cli on pvcliparcod=cliparcod left join mun on muncod = climuncodent left "
    "join loc on cliloccod=loccod left join tc on pvtccod=tccod left join plpg on pvplpgcod=plpgcod left join nf on "
    "nfpvcod = pvcod";

// The position of an entry is its column index, counted from 0, and Selecionar reads this table by
// that index. Inserting an entry before Numero would therefore move the starting column, which
// memoria() and Selecionar both give as 1.
const TColunaPVBusca kColunas[] = {
    {"empresa", "pvempparcod", "Empresa"},
    ColunasPVBusca::Numero,
    ColunasPVBusca::Filial,
    ColunasPVBusca::Lancamento,
    ColunasPVBusca::Cliente,
    ColunasPVBusca::Total,
    ColunasPVBusca::Atendido,
    ColunasPVBusca::Cobranca,
    ColunasPVBusca::Plano,
    ColunasPVBusca::Operacao,
    {"pvsta", kStatus, "Posição"},
    ColunasPVBusca::Fantasia,
    ColunasPVBusca::Vendedor,
    ColunasPVBusca::Localidade,
    ColunasPVBusca::Cidade,
    ColunasPVBusca::UF,
};

// The inner join with cli leaves only those partners that are registered as clients; :0 takes the
// pattern for the name.
const char* const kClienteLista =
    "Select cliparcod as Cod, pardes as Descricao, parfan as Fantasia, parcnpjcpf as CNPJ from par join cli on "
    "parcod = cliparcod where pardes like :0 Order By pardes";
// The same four values as in the client list, but joined with rca, so only partners registered as
// sellers are offered.
const char* const kVendedorLista =
    "select parcod, pardes as Descricao, parfan as Fantasia, parcnpjcpf as CNPJ from par join rca on parcod = "
    "rcaparcod where pardes like :0 order by pardes";

} // namespace

TFormPVBalcaoBusca::TFormPVBalcaoBusca(TQuery& QueryPV, QWidget* parent)
    : TFormPVBuscaBase(QStringLiteral("Busca - v23.02.22.01"), QueryPV, memoria(), kClienteLista, kVendedorLista)
{
    DefinirAjudaF1(this, 52);
    Q_UNUSED(parent);
    setObjectName(QStringLiteral("FormPVBalcaoBusca"));
    AdicionarColunas(kColunas);

    using F = TFormPVBalcaoBusca;
    // Built at the first construction and reused by later ones. That works because it refers to
    // the controls and handlers through member pointers, not through the widgets of one particular
    // form.
    static const TDeclaracaoTela filtros = TDeclaracaoTela::Juntar({FiltrosComuns(), {
          Linha(),
          Check("cbAP", "", "Orçamento").Em(&F::cbAP).AoClicar(&F::Selecionar),
          Check("cbAA", "", "Venda").Em(&F::cbAA).AoClicar(&F::Selecionar),
          Check("cbMP", "", "Separando").Em(&F::cbMP).AoClicar(&F::Selecionar),
          Check("cbMT", "", "No Caixa").Em(&F::cbMT).AoClicar(&F::Selecionar),
          Check("cbFT", "", "Faturado").Em(&F::cbFT).AoClicar(&F::Selecionar),
          Linha()},
        FiltroOperacoes(), {
          Check("cbBloq", "", "Somente bloqueados de autorização").Colunas(3).Em(&F::cbBloq)
              .AoClicar(&F::Selecionar),
          Linha()},
        FiltroPeriodo(),
        FimFiltros()});
    // This has to come before the loop below, which dereferences the check box pointers that are
    // filled in while the controls are built.
    ConstruirFiltros(filtros);
    // The search starts on sales, orders being picked and orders at the cashier, for operations G
    // and GC. Quotes (cbAP) and invoiced orders (cbFT) stay out until they are checked.
    for (QCheckBox* c : {cbAA, cbMP, cbMT, CBG, CBGC})
        c->setChecked(true);
    PrepararFiltros();
}

// The condition text and the list of values grow side by side: placeholder :n stands for the n-th
// entry of valores, counted from 1. Whoever adds a bound filter has to append to both in the same
// order.
void TFormPVBalcaoBusca::Selecionar()
{
    const QList<TColunaBusca> colunas = ColunasBusca(kColunas);
    // The logged-in company's orders only; what the user typed or chose is bound, the status and operation lists are
    // the check boxes' own codes.
    QString condicao = QStringLiteral("pvempparcod = :1 and pvcanal in ('BL','BR') and pvvltotal > 0 and "
                                      "(cast(pvcadhorario as date) between :2 and :3)");
    // The order of this list gives :1 the company and :2 and :3 the period. The condition casts
    // the timestamp to a date, so both end days count in full: an order entered at 23:50 on the
    // last day is still found.
    QVariantList valores{Sessao().Empresa, DTPVenc1->date(), DTPVenc2->date()};
    // With the starting check boxes the list holds AA, MP and MT.
    condicao += QStringLiteral(" and pvsta in (")
                + CodigosMarcados({{cbAP, "AP"}, {cbAA, "AA"}, {cbMP, "MP"}, {cbMT, "MT"}, {cbFT, "FT"}})
                + QLatin1Char(')');
    if (cbBloq->isChecked())
        condicao += QStringLiteral(" and pvbloq = 'S'");
    // The invoice number is the one code here that comes from a joined table. An order without an
    // invoice has a null nfnum and so matches no number.
    FiltrarCodigos(condicao, valores,
                   {{EditDev, "pvcliparcod"}, {EditRca, "pvrcaparcod"}, {EditCarCod, "pvcarcod"}, {EditNota, "nfnum"}});
    // An order without operation passes whatever is checked.
    condicao += QStringLiteral(" and case when pvopnfcod > 0 then trim(opnfsta) in (")
                + CodigosMarcados({{CBG, "G"}, {CBGC, "GC"}, {CBC, "C"}}) + QStringLiteral(") else true end");
    // A seller, where the company keeps sellers from each other's orders, sees his own.
    if (ValorConf(QStringLiteral("confvenvispedoutven")).toString().trimmed() == QLatin1String("N")
        && ParceiroRepresentante(ObterCodigoUsuario())) {
        // The number is taken from the size of the list, not written as a constant, because the
        // code filters before it may have added values. With only the company and the two dates
        // present it becomes :4, which is the place the user code gets on the next line.
        condicao += QStringLiteral(" and pvrcaparcod = :%1").arg(valores.size() + 1);
        valores << ObterCodigoUsuario();
    }

    TConsultaBusca busca(colunas, QString::fromLatin1(kOrigem), condicao, valores, 0);
    // An index past the end of the table would make the next line read outside the array. The
    // table has 16 entries, so 15 is the last index accepted, and 16 or more falls back to 1, the
    // order number.
    const int coluna = ColunaBusca() < int(std::size(kColunas)) ? ColunaBusca() : 1;
    AbrirBusca(busca, coluna, QString::fromLatin1(kColunas[coluna].nome));
}

// The column argument is left unnamed because the colour depends on the row alone.
QColor TFormPVBalcaoBusca::DBGridBDrawColumnCell(int linha, int)
{
    // The field pvsta holds the words made by kStatus, not the stored codes, so the keys are those
    // words, accents included.
    return CorSituacao(linha, u"pvsta",
                       {{"ORÇAMENTO", QColor(0x80, 0x00, 0x00)}, {"VENDA", QColor(0x00, 0x80, 0x80)},
                        {"SEPARANDO", QColor(0xFF, 0x80, 0x00)}, {"NO CAIXA", QColor(0x00, 0x80, 0x00)},
                        {"FATURADO", QColor(0x80, 0x80, 0x80)}});
}

} // namespace tavoren
