// The payables reports by two dates, the title's and its settlement's, all on the filter family's base
// (UnFormBaseRelFiltros.h): settled `TFormRelCPagQuitado`, by cost centre `TFormRelCPagCentroCusto` and by account
// group `TFormRelCPagGrupoConta`. One screen and one parameter table; each member states what is its own
// (TMembroRelCPag). How to read the declaration: docs/screens.md.

#include "UnFormRelCPagCentroCusto.h"
#include "UnFormRelCPagGrupoConta.h"
#include "UnFormRelCPagQuitado.h"

#include "LinhasRelFiltros.h"
#include "framework/search/CatalogoLookups.h"

namespace tavoren {

namespace {

using C = TCodificacao;

// What one member of the family has of its own.
struct TMembroRelCPag {
    // The members below are filled by position, so the order of these fields matters: swapping two
    // texts or two of the flags still compiles and gives a wrong screen or parameter list. The
    // pointers refer to string literals, which live as long as the program.
    const char* Tela;
    const char* Titulo;
    const char* Faixa;     // the title band, with the screen's version
    const char* Relatorio; // the viewer's report
    const char* Funcionario; // the caption of EditFuncB (P_FUNCBAI)
    QStringList Agrupamento; // the items of cbAgrup (P_AGRUP); none: no grouping
    bool SituacaoConta = false; // rgSitConta "Todas", "Aprovadas", "Pendentes" (P_SITCONTA)
    bool GrupoCliente = false;  // EditGrupoCli (P_GRUPOCLI)
    bool Rateio = false;        // the apportionment's cost-centre range (P_CCRINI, P_CCRFIM)
};

// Has to stay above kQuitado, which copies it: objects at this level are initialised from top to
// bottom within the file, so further down it would be copied before it exists.
const QStringList kAgrupamentoGeral{"Geral", "Dt.Pagamento", "Dt.Vencimento", "Dt.Emissão", "Cobrança", "Fornecedor",
                                    "Tipo Conta"};

// The closing flags are SituacaoConta, GrupoCliente and Rateio: this member has the client group
// alone. With its grouping it sends 13 + 1 + 10 + 1 = 25 parameters.
const TMembroRelCPag kQuitado{"FormRelCPagQuitado", "Relatório de Contas a Pagar Quitadas",
                              "RELATÓRIO DE CONTAS A PAGAR QUITADO [v21.04.22.1]", "tv_conta_pag_quitada",
                              "Funcionário da Baixa", kAgrupamentoGeral, false, true, false};
// The empty braces mean no grouping, so there is neither a cbAgrup nor a P_AGRUP. The account
// situation and the apportionment range bring it to 13 + 10 + 1 + 2 = 26 parameters.
const TMembroRelCPag kCentroCusto{"FormRelCPagCentroCusto", "Relatório de Contas a Pagar por Centro de Custo",
                                  "RELATÓRIO DE CONTAS A PAGAR POR CENTRO DE CUSTO [v22.07.01.1]",
                                  "tv_conta_pag_centro_custo", "Funcionário do Lançamento", {}, true, false, true};
// The grouping positions are this report's own: the second item is "Centro Custo nv1" here and
// "Dt.Pagamento" in kQuitado, though both go out as P_AGRUP.
const TMembroRelCPag kGrupoConta{"FormRelCPagGrupoConta", "Relatório de Contas a Pagar por Grupo de Contas",
                                 "RELATÓRIO DE CONTAS A PAGAR POR GRUPO DE CONTAS [v19.08.19.1]",
                                 "tv_conta_pag_grupo_conta", "Funcionário do Lançamento",
                                 {"Centro Custo", "Centro Custo nv1", "Centro Custo nv2"}, true, false, false};

// The report's parameters in the order it reads them.
std::vector<TParametroRelatorio> Parametros(const TMembroRelCPag& m)
{
    // The 13 parameters the three reports begin with. P_TPDT2 is coded IndiceMais1, unlike
    // P_TPDT1, so the two date selectors are not numbered alike.
    std::vector<TParametroRelatorio> p = {
        {"P_DTQD1", "cbQualquerdata1", C::SimNao},
        {"P_TPDT1", "cbTipoDt1", C::Indice},
        {"P_DTDE1", "Dti1", C::Data},
        {"P_DTATE1", "Dtf1", C::Data},
        {"P_DTQD2", "cbQualquerdata2", C::SimNao},
        {"P_TPDT2", "cbTipoDt2", C::IndiceMais1},
        {"P_DTDE2", "Dti2", C::Data},
        {"P_DTATE2", "Dtf2", C::Data},
        {"P_EMP", "EditEmp", C::Codigos},
        {"P_PAR", "EditPar", C::Codigo},
        {"P_TC", "EditCob", C::Codigo},
        {"P_FUNCBAI", "EditFuncB", C::Codigo},
        {"P_CXB", "EditCXB", C::Codigos},
    };
    // The grouping goes between P_CXB and P_CONTA, not at the end. The condition is the one
    // Declaracao uses for cbAgrup; if they differed, the table would name a component the screen
    // does not have.
    if (!m.Agrupamento.isEmpty())
        p.push_back({"P_AGRUP", "cbAgrup", C::Indice});
    p.insert(p.end(), {
                          {"P_CONTA", "EditConta", C::Codigos},
                          {"P_NF", "EditNF", C::Texto},
                          {"P_DOCNUM", "EditDocCheque", C::Texto},
                          {"P_VL", "EditValor", C::Contendo},
                          {"P_OBS", "EditObs", C::Contendo},
                          {"P_CLASSIF", "cbOrdem", C::Indice},
                          {"P_CLASSIFORDEM", "cbClassifOrdem", C::Crescente},
                          {"P_CC", "EditCentroCustoCod", C::Codigo},
                          {"P_NOTAINI", "EditNfIni", C::Texto},
                          {"P_NOTAFIM", "EditNfFim", C::Texto},
                      });
    // The optional tail, in this order. kQuitado ends with P_NOTAFIM, P_GRUPOCLI; kCentroCusto
    // with P_NOTAFIM, P_SITCONTA, P_CCRINI, P_CCRFIM; kGrupoConta with P_NOTAFIM, P_SITCONTA.
    if (m.GrupoCliente)
        p.push_back({"P_GRUPOCLI", "EditGrupoCli", C::Codigo});
    if (m.SituacaoConta)
        p.push_back({"P_SITCONTA", "rgSitConta", C::Indice});
    if (m.Rateio)
        p.insert(p.end(), {{"P_CCRINI", "EditCCRIni", C::Texto}, {"P_CCRFIM", "EditCCRFim", C::Texto}});
    return p;
}

// Every component, its caption and place.
TDeclaracaoTela Declaracao(const TMembroRelCPag& m)
{
    using namespace Lookups;
    using F = TFormBaseRelFiltros;
    // Blocks a member lacks stay empty and add nothing when the pieces are joined. Those that fill
    // a line bring their own Linha(), so leaving one out leaves no blank line behind; agrupamento
    // has none because cbOrdem follows it on the same line.
    std::vector<TItem> situacao, grupoCliente, agrupamento, rateio;
    if (m.SituacaoConta)
        situacao = {Opcoes("rgSitConta", "", "Contas a Pagar").Itens({"Todas", "Aprovadas", "Pendentes"}).Colunas(3)
                        .ColunasItens(3),
                    Linha()};
    if (m.GrupoCliente)
        grupoCliente = {CodigoRel("EditGrupoCli", "Grupo de Clientes", GrupoCliente, "bbGrupoCli", "EditGrupoCliDes"),
                        Linha()};
    if (!m.Agrupamento.isEmpty())
        agrupamento = {Combo("cbAgrup", "", "Agrupamento").Itens(m.Agrupamento)};
    if (m.Rateio)
        rateio = {Rotulo("LabelCCR", "Centro de Custo do Rateio"), Edit("EditCCRIni").LarguraMaxima(90),
                  Rotulo("LabelCCRE", "e"), Edit("EditCCRFim").LarguraMaxima(90), Linha()};
    // Containers run across the pieces, so the order of the pieces is also the nesting. GroupBox1
    // opens in the first piece and closes with the Fim() after Esticar(). PanelCodigos2 closes
    // only after grupoCliente, which puts the client group inside that panel, below the cost
    // centre.
    return TDeclaracaoTela::Juntar({
        {Tela(m.Tela, m.Titulo).Dimensoes(780, 640).Margens(4),
         Faixa("Panel5", m.Faixa).Colunas(6),
         Linha(),
         Grupo("GroupBox1", "Filtros").Colunas(6).Esticada()},
        {Combo("cbTipoDt1", "", "Tipo de Data").Itens({"Dt.Emissão", "Dt.Vencimento", "Dt.Lançamento"})},
        DatasRel("", "Dti1", "Dtf1", "cbQualquerdata1"),
        {Linha(),
         Combo("cbTipoDt2", "", "Tipo de Data").Itens({"Dt.Pagamento", "Dt.Baixa"})},
        DatasRel("", "Dti2", "Dtf2", "cbQualquerdata2"),
        {Linha()},
        situacao,
        {Painel("PanelCodigos1").Colunas(3),
         CodigoRel("EditEmp", "Empresa", Empresa, "bbEmp", "EditEmpDes"),
         Linha(),
         CodigoRel("EditPar", "Parceiro", ParceiroAtivoPapel, "bbPar", "EditParDes"),
         Linha(),
         CodigoRel("EditCob", "Cobrança", TipoCobranca, "bbCob", "EditCobDes"),
         Linha(),
         CodigoRel("EditFuncB", m.Funcionario, Funcionario, "bbFuncB", "EditFuncBDes"),
         Linha(),
         Fim(),
         Painel("PanelCodigos2").Colunas(3),
         CodigoRel("EditCXB", "Caixa da Baixa", Caixa, "bbCXB", "EditCXBDes"),
         Linha(),
         CodigoRel("EditConta", "Conta Gerencial", Conta, "bbConta", "EditContaDes"),
         Linha(),
         CodigoRel("EditCentroCustoCod", "Centro de Custo", CentroCusto, "bbCentroCusto", "EditCentroCustoDes"),
         Linha()},
        grupoCliente,
        {Fim(),
         Linha()},
        agrupamento,
        {Combo("cbOrdem", "", "Ordenar por").Itens({"N.Fiscal", "Dt.Emi", "Dt.Venc", "Dt.Pag", "Dt.Bai", "Cliente"}),
         Check("cbClassifOrdem", "", "Crescente"),
         Linha(),
         Rotulo("LabelNotas", "Notas Entre:"),
         Edit("EditNfIni").LarguraMaxima(90),
         Rotulo("LabelNotasE", "e"),
         Edit("EditNfFim").LarguraMaxima(90),
         Linha()},
        rateio,
        {Edit("EditNF", "Nota Fiscal").LarguraMaxima(120),
         Edit("EditDocCheque", "Doc/Cheque").LarguraMaxima(120),
         Edit("EditValor", "Valor").LarguraMaxima(120).AoSair(&F::EditValorExit),
         Linha(),
         Edit("EditObs", "Observação").Colunas(5)},
        {Esticar(), Fim(), Linha()},
        FormatoRel<F>(),
    });
}

// The edits that take several codes: the companies, the settlement's cash desks and the accounts.
const QStringList kEscolhaMultipla{QStringLiteral("EditEmp"), QStringLiteral("EditCXB"), QStringLiteral("EditConta")};

} // namespace

// Declaracao returns a new object on each call; the static keeps the first one, so the reference
// handed out stays valid and the screen is declared once.
const TDeclaracaoTela& DeclaracaoFormRelCPagQuitado()
{
    static const TDeclaracaoTela t = Declaracao(kQuitado);
    return t;
}

const TDeclaracaoTela& DeclaracaoFormRelCPagCentroCusto()
{
    static const TDeclaracaoTela t = Declaracao(kCentroCusto);
    return t;
}

const TDeclaracaoTela& DeclaracaoFormRelCPagGrupoConta()
{
    static const TDeclaracaoTela t = Declaracao(kGrupoConta);
    return t;
}

TFormRelCPagQuitado::TFormRelCPagQuitado(QWidget* parent) : TFormBaseRelFiltros(parent)
{
    // The screen and the table must come from the same member, since the table finds the
    // components by name. kEscolhaMultipla serves the whole family because the edits it lists are
    // the ones coded as Codigos, and they are in the part all three tables share.
    MontarRelatorio(DeclaracaoFormRelCPagQuitado(), Parametros(kQuitado),
                    QString::fromLatin1(kQuitado.Relatorio), kEscolhaMultipla);
}

TFormRelCPagCentroCusto::TFormRelCPagCentroCusto(QWidget* parent) : TFormBaseRelFiltros(parent)
{
    MontarRelatorio(DeclaracaoFormRelCPagCentroCusto(), Parametros(kCentroCusto),
                    QString::fromLatin1(kCentroCusto.Relatorio), kEscolhaMultipla);
}

TFormRelCPagGrupoConta::TFormRelCPagGrupoConta(QWidget* parent) : TFormBaseRelFiltros(parent)
{
    // This member's grouping list and situation flag shape both arguments: cbAgrup and rgSitConta
    // on the screen, P_AGRUP and P_SITCONTA in the table.
    MontarRelatorio(DeclaracaoFormRelCPagGrupoConta(), Parametros(kGrupoConta),
                    QString::fromLatin1(kGrupoConta.Relatorio), kEscolhaMultipla);
}

} // namespace tavoren
