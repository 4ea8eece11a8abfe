/*
 * Runs the supplier register: a party row (QueryPar) and a supplier row (QueryForn) edited
 * together, plus the side lists kept in Listas. The constructor builds the screen, then places the
 * entry panels and the representatives' grid on it. Loading a supplier reopens the lists and
 * remembers its document, which the exit of the document field compares against to decide on a
 * CNPJ lookup. The save hooks flush pending edits, then check and normalise fields, throwing to
 * refuse a value. Apart from the editing, bbSelQuiClick fills QRelFor, and printing and exporting
 * both work from that query.
 */
#include "UnFormForn.h"

#include "framework/crud/EventosDocumento.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/routines/EventosExportacao.h"
#include "framework/routines/FormExportaArq.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/search/UnCriadorLookupGrid.h"
#include "framework/widgets/ControlesDados.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "registers/lookups/EnderecoCEP.h"
#include "registers/lookups/FormConsultaCNPJReceita2.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace tavoren {

namespace {

// Document kinds that a supplier may lack.
bool SemDocumentoPermitido(const QString& tipo)
{
    // The comparison is exact, so the caller trims the type first.
    return tipo == QLatin1String("SE") || tipo == QLatin1String("CO");
}

} // namespace

TFormForn::TFormForn(QWidget* parent)
    : TFormCadastroParceiro({.Tabela = QStringLiteral("forn"),
                             .Chave = QStringLiteral("forparcod"),
                             .Declaracao = &DeclaracaoFormForn(),
                             .Classe = QStringLiteral("TFormForn"),
                             .Substantivo = QStringLiteral("o Fornecedor"),
                             .TipoMensagemExclusao = tmAdvertencia},
                            parent)
{
    // F1 opens the help by the screen's name.
    DefinirAjudaBotao(this, 34);
    DefinirAjudaF1(this, kAjudaPorPalavraChave);
    // Comes before the Componentes.Controle calls below, which look up the tabs and the grid by
    // name.
    Montar({{"fornrep", &Listas.DsFornRep}, {"rel", &DsRelFor}});
    QueryForn.Name = QStringLiteral("QueryForn");
    QRelFor.Name = QStringLiteral("QRelFor");

    // The side lists: their supplier is the one shown, changed only while it is edited.
    Listas.Fornecedor = [this] { return QueryForn.Active() && !QueryForn.IsEmpty() ? QueryForn[u"forparcod"].AsInteger() : 0; };
    // Both functions read QueryForn at the moment they are called, so the lists follow the current
    // row without being told of a change. With the query closed or empty the supplier is 0, the
    // code Listas takes for a new one.
    Listas.Editando = [this] { return QueryForn.IsEditing(); };
    auto* produtos = new TPainelProdutoFornecedor(Listas);
    ColocarPainel(Componentes.Controle(QStringLiteral("TabTributacao")), produtos);
    m_paineis << produtos;
    // Each row ties a mapping's definition to its own dataset, data source and tab; the three must
    // agree, or codes of one kind would be edited in the list of another. The array can be local
    // because it holds references to the definitions and to members of Listas, and the panel keeps
    // references to those, not to the row.
    const struct {
        const TDefinicaoReverso& definicao;
        TQuery& lista;
        TDataSource& fonte;
        const char* pagina;
    } reversos[] = {{ReversoCFOP(), Listas.QueryCFOP_Reverso, Listas.DsCFOP, "TabCFOPReverso"},
                    {ReversoCST(), Listas.QueryCST_Reverso, Listas.DsCST, "TabCSTReverso"},
                    {ReversoCSTIPI(), Listas.QueryCSTIPI_Reverso, Listas.DsCSTIPI, "TabCSTIPIReverso"}};
    for (const auto& r : reversos) {
        auto* p = new TPainelReverso(r.definicao, Listas, r.lista, r.fonte);
        ColocarPainel(Componentes.Controle(QString::fromLatin1(r.pagina)), p);
        m_paineis << p;
    }

    // The representatives' grid: the code column looked up, the row's other columns filled from it.
    auto* grade = Componentes.Controle<TDBGrid>(QStringLiteral("DBGrid3"));
    m_lookupRepresentantes = new TCriadorLookupGrid(grade);
    QList<TField*> alvos;
    for (const char* campo : {"rep_des", "rep_fan", "rep_cel", "rep_fone", "rep_fax", "rep_email"})
        alvos << &Listas.QFornRep[campo];
    // Kind 1 gets the query that finds one representative by code; any other kind gets the full
    // listing to choose from.
    m_lookupRepresentantes->AdicionarColuna(grade->Columns(0), alvos, [](TDBGrid*, int, quint8 tipo, QString& sql) {
        sql = tipo == 1 ? Lookups::Representante.SQLCodigo() : Lookups::Representante.Listagem().SQL();
    });
    // Insert (or Down on the last row) adds a representative, Ctrl+Delete removes one.
    LinhasPeloTeclado(grade, Listas.QFornRep, this);
}

TFormForn::~TFormForn() = default;

// ---- the supplier row -------------------------------------------------------------------------------------------

void TFormForn::AntesGravar()
{
    // Text still in a control must reach the fields before they are read: the check below takes
    // the document from the party row and the type from the supplier row.
    QueryPar.UpdateRecord();
    QueryForn.UpdateRecord();
    if (!QueryPar.IsEditing())
        return;
    // "*" is stored to mean "no document". With type "SE" and a blank document the field becomes
    // "*"; if the type is later changed to "RE" while the party row is being edited, that "*" is
    // refused.
    TField& documento = QueryPar[u"parcnpjcpf"];
    const QString tipo = QueryForn[u"fortforcod"].AsString().trimmed();
    if (documento.AsString() == QLatin1String("*") && tipo == QLatin1String("RE"))
        throw TExcecaoDataSet(
            QStringLiteral("É obrigatório o campo C.N.P.J./C.P.F. quando fornecedor for do tipo Revenda."), &documento);
    // Service and consumption suppliers may have no document.
    if (SemDocumentoPermitido(tipo) && documento.AsString().trimmed().isEmpty())
        documento.SetAsString(QStringLiteral("*"));
}

// The first failing check throws and the rest don't run, so the user is told of one field at a
// time. The exception carries the field concerned.
void TFormForn::AntesGravarPapel(TDataSet& DataSet)
{
    // Only a missing term is refused; a term of 0 days is not null and passes.
    TField& prazo = DataSet[u"forpze"];
    if (prazo.IsNull())
        throw TExcecaoDataSet(QStringLiteral("Preencha o campo Prazo de Entrega."), &prazo);
    TField& tipo = DataSet[u"fortforcod"];
    if (tipo.AsString().trimmed().isEmpty())
        throw TExcecaoDataSet(QStringLiteral("Preencha o campo Tipo."), &tipo);
    // A company's state registration must be valid in the state of its municipality.
    if (QueryPar[u"parcnpjcpf"].AsString().size() > 11) {
        // The state is the second of the municipality's descriptions. value(1) gives an empty text
        // when there is none, so an unknown municipality doesn't cause an out-of-range access.
        const QString uf = Lookups::Municipio.Descricoes(QueryPar[u"parmuncod"].AsInteger()).value(1);
        TField& ie = QueryPar[u"parierg"];
        if (InscricaoEstadualInvalida(ie.AsString(), uf))
            throw TExcecaoDataSet(QStringLiteral("Inscrição Estadual para Entrega está Inválida para o estado ") + uf
                                      + QLatin1Char('.'),
                                  &ie);
    }
    // Payment terms are optional: a blank list is left as it is, any other is put in order.
    // DBEdit3Exit does the same on leaving the field, but a save can come without that exit.
    TField& pagamento = DataSet[u"forcpg"];
    if (!pagamento.AsString().trimmed().isEmpty())
        pagamento.SetAsString(OrdenarListaNumeros(pagamento.AsString()));
}

// Takes the loaded document as the baseline for DBEdit1Exit, so that passing through the field of
// an existing supplier doesn't start a lookup. Without a party row the baseline is empty, and the
// first full CNPJ typed counts as a change.
void TFormForn::AoCarregar(int Codigo)
{
    Listas.Abrir(Codigo);
    m_documento = QueryPar.Active() && !QueryPar.IsEmpty() ? ExtrairDigitos(QueryPar[u"parcnpjcpf"].AsString()) : QString();
}

void TFormForn::AoMudarEstado(bool Editando)
{
    // The panels cover the products and the three reverse mappings. The representatives' grid
    // isn't one of them and has to be switched separately.
    for (TPainelEntrada* p : m_paineis)
        p->Habilitar(Editando, true);
    Componentes.Controle<TDBGrid>(QStringLiteral("DBGrid3"))->SetReadOnly(!Editando);
}

// Each guard pairs a query for one referencing row with the message for that case; "limit 1" is
// enough because only existence matters. The main and alternative supplier tables are searched
// within the session's company, while orders, invoices and other expenses are searched by supplier
// alone.
QList<TGuardaExclusao> TFormForn::GuardasExclusao(int Codigo)
{
    const QVariantList empresaFornecedor{Sessao().Empresa, Codigo};
    return {{QStringLiteral("select fpeforparcod from fpe where fpeempparcod= :0 and fpeforparcod= :1 limit 1"),
             QStringLiteral("Exclusão Rejeitada. Fornecedor está sendo utilizado em Fornecedores Principais!"),
             empresaFornecedor},
            {QStringLiteral("select faeforparcod from fae where faeempparcod= :0 and faeforparcod= :1 limit 1"),
             QStringLiteral("Exclusão Rejeitada. Fornecedor está sendo utilizado em Fornecedores Alternativos!"),
             empresaFornecedor},
            {QStringLiteral("select pcforparcod from pc where pcforparcod= :0 limit 1"),
             QStringLiteral("Exclusão Rejeitada. Fornecedor está sendo utilizado em Pedidos de Compra!"), Codigo},
            {QStringLiteral("select nfnum from nf where nfparcod= :0 limit 1"),
             QStringLiteral("Exclusão Rejeitada. Fornecedor está sendo utilizado em Notas Fiscais!"), Codigo},
            {QStringLiteral("select nfodnfnum from nfod where nfodforparcod= :0 limit 1"),
             QStringLiteral("Exclusão Rejeitada. Fornecedor está sendo utilizado em Outras Despesas da Nota!"), Codigo},
            GuardaContasParceiro(
                Codigo,
                QStringLiteral("Exclusão Rejeitada. Fornecedor está sendo utilizado em Contas a Pagar e a Receber!"))};
}

void TFormForn::AntesExcluir(int Codigo)
{
    // The supplier's representatives go with it, in the deletion's transaction.
    ExecutarComando(QStringLiteral("delete from fornrep where fornrep_forparcod=:0"), Codigo);
}

// ---- field exits ------------------------------------------------------------------------------------------------

void TFormForn::DBEditParCNPJCPFEnter()
{
    if (QueryPar.Active() && !QueryPar.IsEmpty())
        m_documento = ExtrairDigitos(QueryPar[u"parcnpjcpf"].AsString());
}

void TFormForn::DBEdit1Exit()
{
    if (!QueryPar.IsEditing())
        return;
    // The typed text must be in the field before its digits are compared.
    QueryPar.UpdateRecord();
    const QString digitos = ExtrairDigitos(QueryPar[u"parcnpjcpf"].AsString());
    // Only digits count, so adding or removing punctuation is no change.
    if (digitos == m_documento)
        return;
    // Stored before the lookup, so leaving the field again with the same number doesn't repeat it,
    // even if the lookup failed. Only 14 digits, a CNPJ, are looked up; an 11-digit CPF is just
    // remembered.
    m_documento = digitos;
    if (digitos.size() == 14)
        bbCNPJClick();
}

void TFormForn::bbCNPJClick()
{
    // A failed lookup is reported here and goes no further, so the user can leave the field and
    // type the data by hand.
    try {
        ConsultarCNPJReceita(QueryPar, QueryPar.State() == TDataSetState::dsInsert,
                             Componentes.Controle(QStringLiteral("EditMunDes")),
                             Componentes.Controle(QStringLiteral("EditMunUf")));
    } catch (const std::exception& e) {
        TratarExcecaoAplicacao(this, e);
    }
}

void TFormForn::DBEdit3Exit()
{
    if (!QueryForn.IsEditing())
        return;
    auto* edit = Componentes.Controle<QLineEdit>(QStringLiteral("DBEdit3"));
    if (!edit->text().trimmed().isEmpty())
        QueryForn[u"forcpg"].SetAsString(OrdenarListaNumeros(edit->text()));
}

void TFormForn::DBEdit13Exit()
{
    PreencherEnderecoCEP(Componentes.Controle<TDBEdit>(QStringLiteral("DBEdit13")),
                         {"parcep", "parrua", "parbai", "parmuncod"},
                         Componentes.Controle<TDBEdit>(QStringLiteral("DBEditMunCod")),
                         {Componentes.Controle<QLineEdit>(QStringLiteral("EditMunDes")),
                          Componentes.Controle<QLineEdit>(QStringLiteral("EditMunUf"))},
                         true);
}

// ---- toolbar ----------------------------------------------------------------------------------------------------

void TFormForn::tbBuscarClick()
{
    // A search would move to another supplier, so it is ignored while the current one is being
    // edited.
    if (QueryForn.IsEditing())
        return;
    MostrarPesquisaDataSource(TConsultaBusca("select forparcod,pardes as Descrição,parcnpjcpf as CNPJ,parfan as Fantasia "
                                             "from forn,par where (forparcod=parcod) and (pardes like :0) order by pardes"),
                              &DsForn, nullptr, true);
}

void TFormForn::tbListagemClick()
{
    MostrarListagemImpressao(&DsForn, QStringLiteral("Fornecedores"),
                             QStringLiteral("select forparcod,pardes as Descrição from forn,par where forparcod=parcod "
                                            "order by pardes"));
}

// ---- the list of suppliers --------------------------------------------------------------------------------------------

void TFormForn::bbSelQuiClick()
{
    QString sql = QStringLiteral(
        "select parcod,pardes,parfan,parcnpjcpf,parierg,Cast(case when parrua is null then '' else parrua end ||' '||"
        "case when parbai is null then '' else parbai end as Varchar(254)) as end,par_inscr_produtor,mundes,munufsigla,"
        "parcep,parfone,parfax,fortforcod from forn join par on forparcod=parcod");
    // The type is bound.
    const QString tipo = Componentes.Controle<QLineEdit>(QStringLiteral("EditTipo"))->text().trimmed();
    // The type and situation conditions extend the "on" clause of the join with par, so they must
    // be appended before the join with mun. As the join is an inner one, they filter the suppliers
    // just as a "where" would.
    if (!tipo.isEmpty())
        sql += QStringLiteral(" and fortforcod = :0");
    // Index 0 keeps active suppliers and 1 inactive ones; any other choice adds no condition and
    // lists both.
    const int situacao = Componentes.Controle<QComboBox>(QStringLiteral("ComboSituacaoRel"))->currentIndex();
    if (situacao == 0)
        sql += QStringLiteral(" and parsit = 'A' ");
    else if (situacao == 1)
        sql += QStringLiteral(" and parsit = 'I' ");
    // Also an inner join: a supplier whose municipality isn't found in mun is left out of the list
    // and of its count.
    sql += QStringLiteral(" join mun on parmuncod=muncod ");
    sql += Componentes.Controle<QComboBox>(QStringLiteral("ComboOrdenar"))->currentIndex() == 0
               ? QStringLiteral(" order by parcod ")
               : QStringLiteral(" order by pardes ");
    QRelFor.Close();
    QRelFor.SetSQL(sql);
    // The SQL contains :0 only when a type was given, so the value is passed only then.
    if (tipo.isEmpty())
        QRelFor.Open();
    else
        QRelFor.Open(tipo);
    Componentes.Controle<QLabel>(QStringLiteral("PanelQtdeForn"))
        ->setText(QStringLiteral(" Qtde de Fornecedores: ") + QString::number(QRelFor.RecordCount()));
}

void TFormForn::bbImprTitCobClick()
{
    // The report is built on the SQL of QRelFor, so the list must have been opened, with at least
    // one row, by bbSelQuiClick.
    if (!QRelFor.Active() || QRelFor.IsEmpty()) {
        MostrarMensagem(QStringLiteral("Não há nada a ser impresso."), tmAdvertencia);
        return;
    }
    // The synthetic list: who and how to reach them; the analytic one: every column of the list.
    const bool sintetico = Componentes.Controle<QComboBox>(QStringLiteral("ComboModeloRel"))->currentIndex() == 0;
    // The synthetic model wraps the list's own query as a subquery and picks five of its columns,
    // so both models keep the filters of the list on screen.
    const QString sql = sintetico ? QStringLiteral("select parcod,pardes,parfan,parcnpjcpf,parfone from (") + QRelFor.SQL()
                                        + QStringLiteral(") as lista")
                                  : QRelFor.SQL();
    const QString tipo = Componentes.Controle<QLineEdit>(QStringLiteral("EditTipo"))->text().trimmed();
    MostrarListagemImpressao(&DsRelFor, QStringLiteral("Relação de Fornecedores"), sql,
                             tipo.isEmpty() ? QVariant() : QVariant(tipo));
}

void TFormForn::BitBtn2Click()
{
    // Exports the rows of QRelFor. The server's clock goes into the proposed name, to the second
    // and without colons, which Windows doesn't allow in file names.
    MostrarExportacaoArquivo(QRelFor, ObterPastaDesktop() + QStringLiteral("\\Relacao_de_fornecedores ")
                                          + ObterDataHoraServidor().toString(QStringLiteral("dd-MM-yyyy hhmmss")));
}

} // namespace tavoren
