/*
 * Runs the employee register on top of the common party register, with the employee row as its
 * role. The constructor builds the screen and decides whether the payroll tab shows; after that
 * the base calls the overrides as a row is created, loaded, saved or about to be deleted, and they
 * keep the audit stamps, their user names and the deletion checks. The list page works apart from
 * the record, with its own query QRel built from the filters. Controls are mostly fetched by their
 * declared names, so a renamed component shows up at run time and not at compile time.
 */
#include "UnFormFun.h"

#include "framework/crud/UnModeloPrivAcaoUsuario.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "reports/UnRelatorioJasper.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace tavoren {

namespace {

// Zero-based position of "TabFolha" among the pages of UnFormFunTela.cpp: basic data 0, management
// data 1, payroll 2, list 3. A page inserted before it, or a new order, must change this number,
// or the right would govern another tab.
const int kPaginaFolha = 2;

} // namespace

// ChaveUnica pairs the party with the company, since one person may have a row in several
// companies. Montar comes before the tab is shown or hidden because the pages must exist by then.
TFormFun::TFormFun(QWidget* parent)
    : TFormCadastroParceiro({.Tabela = QStringLiteral("fun"),
                             .Chave = QStringLiteral("funparcod"),
                             .ChaveUnica = {QStringLiteral("funparcod"), QStringLiteral("funempparcod")},
                             .Documento = u'F',
                             .Declaracao = &DeclaracaoFormFun(),
                             .Classe = QStringLiteral("TFormFun"),
                             .Substantivo = QStringLiteral("o Funcionário"),
                             .TipoMensagemExclusao = tmAdvertencia},
                            parent)
{
    Montar({{"rel", &DsRel}});
    QueryFun.Name = QStringLiteral("QueryFun");
    QRel.Name = QStringLiteral("QRel");
    // An employee's trade name is its name.
    Parceiro.SemNomeFantasia = Parceiro.PapelParceiro.SemNomeFantasia = true;
    // The payroll is shown to whom holds its right only.
    PageControl1->setTabVisible(kPaginaFolha, ModeloPrivAcaoUsuario::PermitirAcessoDadosFolhaPagamento());
}

// ---- the employee row ---------------------------------------------------------------------------------------------

void TFormFun::AoNovoPapel(TDataSet& DataSet)
{
    // The server's time is read once, so a new row carries the same moment as creation and as last
    // change.
    const QDateTime agora = ObterDataHoraServidor();
    DataSet[u"funempparcod"].SetAsInteger(Sessao().Empresa);
    DataSet[u"funusucad"].SetAsInteger(Sessao().Usuario);
    DataSet[u"funusualt"].SetAsInteger(Sessao().Usuario);
    DataSet[u"fundcad"].SetAsDateTime(agora);
    DataSet[u"fundalt"].SetAsDateTime(agora);
    // The two name fields are plain text outside the row, so they are filled by hand here and from
    // the stored codes in AoCarregar.
    const QString usuario = Lookups::Parceiro.Descricao(Sessao().Usuario);
    for (const char* nome : {"EditUsuCad", "EditUsuAlt"})
        Componentes.Controle<QLineEdit>(QString::fromLatin1(nome))->setText(usuario);
}

void TFormFun::AntesGravarPapel(TDataSet& DataSet)
{
    // An inserted row already has its stamps from AoNovoPapel; an edited one gets a new user and
    // time of change and keeps those of its creation.
    if (DataSet.State() == TDataSetState::dsEdit) {
        DataSet[u"funusualt"].SetAsInteger(Sessao().Usuario);
        DataSet[u"fundalt"].SetAsDateTime(ObterDataHoraServidor());
    }
}

void TFormFun::AoCarregar(int Codigo)
{
    // With no code and no row in edit there is nothing to name, and the texts stay as they are.
    // With code 0 but a row in edit, the names still come from that row.
    if (Codigo <= 0 && !QueryFun.IsEditing())
        return;
    Componentes.Controle<QLineEdit>(QStringLiteral("EditUsuCad"))
        ->setText(Lookups::Parceiro.Descricao(QueryFun[u"funusucad"].AsInteger()));
    Componentes.Controle<QLineEdit>(QStringLiteral("EditUsuAlt"))
        ->setText(Lookups::Parceiro.Descricao(QueryFun[u"funusualt"].AsInteger()));
}

void TFormFun::AoMudarEstado(bool Editando)
{
    Componentes.Controle(QStringLiteral("tbCriarUsuario"))->setEnabled(!Editando);
}

QList<TGuardaExclusao> TFormFun::GuardasExclusao(int Codigo)
{
    // These queries find a row just when the employee is still in use. Where two user columns are
    // tested, the same code is bound twice, as :0 and :1. The last query touches no table: for
    // employee 57 and session user 57 it yields one row, for 57 and 12 none. Its casts give the
    // two bare parameters a type to be compared in.
    return {{QStringLiteral("select gcefunparcod from gce where gcefunparcod= :0 limit 1"),
             QStringLiteral("Exclusão Rejeitada. Funcionário está sendo utilizado em Gerentes de Categorias!"), Codigo},
            {QStringLiteral("select pccod from pc where pccadusuparcod = :0 or pcaltusuparcod = :1 limit 1"),
             QStringLiteral("Exclusão Rejeitada. Funcionário está sendo utilizado em Pedidos de Compra!"),
             QVariantList{Codigo, Codigo}},
            {QStringLiteral("select nfnum from nf where nfcadusuparcod = :0 or nfaltusuparcod  = :1 limit 1"),
             QStringLiteral("Exclusão Rejeitada. Funcionário está sendo utilizado em Notas Fiscais!"),
             QVariantList{Codigo, Codigo}},
            {QStringLiteral("select cprcod from cpr where cprfunparcod= :0 limit 1"),
             QStringLiteral("Exclusão Rejeitada. Funcionário está sendo utilizado em Contas a Pagar e a Receber!"), Codigo},
            {QStringLiteral("select 1 where cast(:0 as integer) = cast(:1 as integer)"),
             QStringLiteral("Não se pode excluir este funcionário porque ele está logado nesta sessão."),
             QVariantList{Codigo, Sessao().Usuario}}};
}

// ---- toolbar ----------------------------------------------------------------------------------------------------

void TFormFun::tbBuscarClick()
{
    // The search is handed DsFun, the record's own source, so it does not open while that row is
    // being edited.
    if (QueryFun.IsEditing())
        return;
    // Employees of every company; party 100 is none of them.
    MostrarPesquisaDataSource(TConsultaBusca("select funparcod,pardes as Descrição,parcnpjcpf as CPF from fun,par "
                                             "where funparcod=parcod and pardes like :0 and parcod<>'100'order by pardes"),
                              &DsFun, &QueryPar[u"parcnpjcpf"], true);
}

void TFormFun::tbCriarUsuarioClick()
{
    // A failure to open the screen goes to the application's handler here and does not travel on
    // into Qt's event loop, which does not support exceptions passing through it.
    try {
        AbrirTela(QStringLiteral("TFormUsr"));
    } catch (const std::exception& e) {
        TratarExcecaoAplicacao(this, e);
    }
}

// ---- the list of employees ------------------------------------------------------------------------------------------

void TFormFun::bbSelecionarClick()
{
    // The left joins keep employees without a login or a cash desk, with those columns null, while
    // an employee without a matching department is left out. A party employed by two companies
    // appears twice.
    QString sql = QStringLiteral(
        "select parcod, pardes, parfan, paremail, parwww, usulogin, depedes, funcxcod, cxdes, funadmissao, "
        "cast(case when parsit ='I' then 'Inativo' else 'Ativos' end as varchar(15)) as situacao from par "
        "join fun on funparcod=parcod join depe on depecod=funsecedepecod left join usu on usufunparcod=parcod "
        "left join cx on cxcod=funcxcod where 1 = 1 and funparcod <> 100");
    const int situacao = Componentes.Controle<QComboBox>(QStringLiteral("ComboSituacao"))->currentIndex();
    if (situacao == 1)
        sql += QStringLiteral(" and parsit = 'A' ");
    else if (situacao == 2)
        sql += QStringLiteral(" and parsit = 'I' ");
    // The filters' codes are bound.
    QVariantList valores;
    for (const auto& [edit, coluna] : {std::pair{"EditDepFiltro", "funsecedepecod"}, std::pair{"EditFunFiltro", "funparcod"}}) {
        const QString texto = Componentes.Controle<QLineEdit>(QString::fromLatin1(edit))->text().trimmed();
        if (texto.isEmpty())
            continue;
        // Only a code: any other text selects nobody.
        bool numero = false;
        const int codigo = texto.toInt(&numero);
        // The placeholder takes the number of values bound so far, so it must be built before the
        // value is added. With both filters filled they become :0 and :1; with the employee filter
        // alone, that one is :0. The column names come from the fixed pairs above and not from
        // typed text.
        sql += QStringLiteral(" and %1 = :%2").arg(QLatin1String(coluna)).arg(valores.size());
        valores << (numero ? codigo : -1);
    }
    static const char* const ordens[] = {" order by pardes", " order by usulogin", " order by DATE(funadmissao) desc"};
    // Positions follow the items of ComboOrdem. A combo without a choice gives -1, which qBound
    // turns into 0, the order by name; unbounded it would read outside the array.
    sql += QLatin1String(ordens[qBound(0, Componentes.Controle<QComboBox>(QStringLiteral("ComboOrdem"))->currentIndex(), 2)]);
    QRel.Close();
    QRel.SetSQL(sql);
    if (valores.isEmpty())
        QRel.Open();
    else
        QRel.Open(valores.size() == 1 ? valores.first() : QVariant(valores));
    Componentes.Controle<QLabel>(QStringLiteral("LabelQtde"))->setText(QStringLiteral("Qtde Registros:%1").arg(QRel.RecordCount()));
}

// The report receives the filters as they stand now and none of QRel's rows, so it can be printed
// without selecting first and may differ from the list on screen.
void TFormFun::bbImprimirClick()
{
    TRelatorioVisualizador r(QStringLiteral("tv_lista_funcionario"));
    r.AdicionarParametro(QStringLiteral("P_FUN"), Componentes.Controle<QLineEdit>(QStringLiteral("EditFunFiltro"))->text());
    r.AdicionarParametro(QStringLiteral("P_DEPP"), Componentes.Controle<QLineEdit>(QStringLiteral("EditDepFiltro"))->text());
    // Situation and order travel as combo positions, 0 to 2, so reordering the items in the
    // declaration changes what the report is asked for.
    r.AdicionarParametroInteiro(QStringLiteral("P_STA"),
                                Componentes.Controle<QComboBox>(QStringLiteral("ComboSituacao"))->currentIndex());
    r.AdicionarParametroInteiro(QStringLiteral("P_ORDEM"),
                                Componentes.Controle<QComboBox>(QStringLiteral("ComboOrdem"))->currentIndex());
    r.Executar(0);
}

} // namespace tavoren
