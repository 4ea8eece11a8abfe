/*
 * Runs six small registers through one screen class, TFormCadastroVen. A TDefinicaoTelaVen
 * supplies the data set, SQL and texts, and a TDeclaracaoTela the layout; InstalarCadastrosVen
 * pairs them and registers a factory under the class name. The screen owns no data: it edits a
 * query that lives in the shared module DMVen(), so its state outlasts the window. New, edit and
 * save go through Controle(), while deletion, search and listing are driven here from the
 * definition's texts.
 */
#include "UnCadastrosVen.h"

#include "framework/crud/EventosPermissao.h"
#include "framework/data/EventosConsulta.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/widgets/EventosDataSet.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/VerificacoesDataSet.h"

#include <QLineEdit>

namespace tavoren {

// ---- the screen -----------------------------------------------------------------------------------------------------

TFormCadastroVen::TFormCadastroVen(const TDefinicaoTelaVen& Definicao, const TDeclaracaoTela& Declaracao,
                                   QWidget* parent)
    : TFormCRUD(parent), Definicao(Definicao)
{
    // The controls must exist before the next line, which finds PanelCodigo by name among them.
    Componentes.Construir(AreaCliente(), Declaracao, {{"", GetDataSourcePrincipal()}});
    PanelCodigo = Componentes.Controle<QLabel>(QStringLiteral("PanelCodigo"));
    DefinirAjudaBotao(this, Definicao.Ajuda);
    LigarBarraCadastro(this);
    // The data module's handlers reach this screen through its global reference.
    RegistrarTelaGlobal(QString::fromLatin1(Definicao.Classe), this);
    Inicializar();
}

// DMVen() is tested first because Query() dereferences it without a check.
TFormCadastroVen::~TFormCadastroVen()
{
    // The module's data set stays for the run: an edit left behind is dropped with the screen.
    if (DMVen() && Query().IsEditing())
        Query().Cancel();
}

TDataSource* TFormCadastroVen::GetDataSourcePrincipal()
{
    // Conjunto is a pointer to a member of the module, so one class serves every register: for
    // kTelaRota this is the address of DMVen()->Rota.Ds. Without a module the result is null.
    return DMVen() ? &(DMVen()->*Definicao.Conjunto).Ds : nullptr;
}

TQuery& TFormCadastroVen::Query()
{
    return (DMVen()->*Definicao.Conjunto).Query;
}

// Qt reports a widget as visible only once its window is shown, so before that this returns null
// and callers must test the result.
QWidget* TFormCadastroVen::primeiroCampo() const
{
    for (auto* e : findChildren<TDBEdit*>())
        if (!e->isReadOnly() && e->isVisible())
            return e;
    return nullptr;
}

void TFormCadastroVen::FormShow()
{
    TFormCRUD::FormShow();
    PrepararTela(this, nullptr);
}

// The focus is set before Novo(), the reverse of tbAlterarClick, so that the field chosen by the
// module is the last to receive it.
void TFormCadastroVen::tbNovoClick()
{
    if (QWidget* w = primeiroCampo())
        w->setFocus();
    // The module's new record focuses the register's own field.
    Controle()->Novo();
}

void TFormCadastroVen::tbAlterarClick()
{
    // Called before the field is looked up, since primeiroCampo skips read-only fields and has to
    // judge them in the state Alterar() leaves.
    Controle()->Alterar();
    if (QWidget* w = primeiroCampo())
        w->setFocus();
}

void TFormCadastroVen::tbGravarClick()
{
    // The focused field may hold a code the user has typed but not yet left, so it is validated as
    // part of saving. focusWidget() is evaluated when the callback runs, not when it is created.
    GravarPeloControle([this] { Componentes.ValidarCodigoExistente(focusWidget()); });
}

void TFormCadastroVen::tbExcluirClick()
{
    TQuery& q = Query();
    if (!Definicao.Exclui || !q.Active() || q.IsEmpty())
        return;
    // The key is taken by position, so the first column of each register's query has to be its
    // code. It is copied now because the error path below needs it after the deletion attempt.
    const QVariant chave = q.Fields(0).Value();
    // With GuardaEmpresa the guards receive the key as :0 and the company as :1; otherwise only
    // the key.
    const QVariant parametros =
        Definicao.GuardaEmpresa ? QVariant(QVariantList{chave, ObterCodigoEmpresa()}) : chave;
    QList<TGuardaExclusao> guardas;
    // An empty text means no guard. The first character is read directly, so these pointers must
    // never be null.
    if (*Definicao.Guarda)
        guardas.append({QString::fromUtf8(Definicao.Guarda), QString::fromUtf8(Definicao.Recusa), parametros});
    if (*Definicao.Guarda2)
        guardas.append({QString::fromUtf8(Definicao.Guarda2), QString::fromUtf8(Definicao.Recusa2), parametros});
    // With no guards, as for kTelaReg and kTelaRA, control goes straight to the confirmation.
    if (!guardas.isEmpty() && ExclusaoRecusada(guardas, tmInformacao))
        return;
    const QString nome = QString::fromLatin1(Definicao.Descricao);
    const TField* campo = q.FindField(nome);
    auto* controle = findChild<QLineEdit*>(nome);
    // Descricao may name a query field or a line edit; the field wins. If neither is found the
    // confirmation gets an empty description.
    const QString descricao = campo ? campo->AsString() : controle ? controle->text() : QString();
    try {
        ConfirmarExcluirRegistro(*GetDataSourcePrincipal(), descricao, QString::fromUtf8(Definicao.Substantivo));
    } catch (const std::exception& e) {
        // The row stays as it is stored.
        q.CancelUpdates();
        // Reopening by the saved key reloads the record after the pending deletion is dropped, and
        // this happens before the error is reported.
        q.Open(chave);
        TratarExcecaoAplicacao(this, e);
    }
}

void TFormCadastroVen::tbBuscarClick()
{
    // FocoBusca is looked up in the register's own query, not in the search result: regionals are
    // searched by name, but the field passed is regfunparcod.
    MostrarPesquisaDataSource(TConsultaBusca(QString::fromUtf8(Definicao.Busca)), GetDataSourcePrincipal(),
                              Query().FindField(QString::fromLatin1(Definicao.FocoBusca)), true);
}

void TFormCadastroVen::tbListagemClick()
{
    MostrarListagemImpressao(GetDataSourcePrincipal(), QString::fromUtf8(Definicao.TituloListagem),
                             QString::fromUtf8(Definicao.Listagem));
}

// ---- the registers ---------------------------------------------------------------------------------------------

const TDefinicaoTelaVen kTelaRota{
    .Classe = "TFormRota", .Conjunto = &TDMVen::Rota, .Descricao = "rotades", .Substantivo = "a Rota",
    .Busca = "select rotacod,rotades from rota where rotades like :0 order by rotades", .FocoBusca = "rotades",
    .TituloListagem = "Rotas", .Listagem = "select rotacod,rotades from rota order by rotades",
    .Guarda = "select locrotacod from loc where locrotacod=:0 limit 1",
    .Recusa = "Exclusão Rejeitada. Rota está sendo usada em Localidades!", .Ajuda = 62};

// The guard only asks whether some loc row uses the code, so one row is enough.
const TDefinicaoTelaVen kTelaPrac{
    .Classe = "TFormPrac", .Conjunto = &TDMVen::Prac, .Descricao = "pracdes", .Substantivo = "a Praça",
    .Busca = "select praccod,pracdes from prac where pracdes like :0 order by pracdes", .FocoBusca = "pracdes",
    .TituloListagem = "Praças", .Listagem = "select praccod,pracdes from prac order by pracdes",
    .Guarda = "select locpraccod from loc where locpraccod = :0 limit 1",
    .Recusa = "Exclusão Rejeitada. Praça está sendo usada em Localidades!", .Ajuda = 60};

// A regional's name is built from its supervisor's par row: pardes "SUL" gives "REGIONAL SUL". The
// inner join leaves out a regional whose regfunparcod has no match in par. The filter repeats the
// expression because SQL does not let a where clause use the alias, while order by may.
const TDefinicaoTelaVen kTelaReg{
    .Classe = "TFormReg", .Conjunto = &TDMVen::Reg, .Descricao = "EditRegDes", .Substantivo = "a Regional",
    .Busca = "select regcod,cast(('REGIONAL'||' '||pardes) as varchar(254)) as Descrição from reg,par where "
             "('REGIONAL'||' '||pardes) like :0 and parcod=regfunparcod order by Descrição",
    .FocoBusca = "regfunparcod", .TituloListagem = "Regionais",
    .Listagem = "select regcod,cast(('REGIONAL'||' '||pardes) as varchar(254)) as Descrição from reg,par where "
                "parcod=regfunparcod order by Descrição",
    .Ajuda = 59};

const TDefinicaoTelaVen kTelaArea_Venda{
    .Classe = "TFormArea_Venda", .Conjunto = &TDMVen::Area_Venda, .Descricao = "av_descricao",
    .Substantivo = "a Área de Venda",
    .Busca = "select av_codigo, av_descricao from area_venda where av_descricao like :0 order by av_descricao",
    .FocoBusca = "av_descricao", .TituloListagem = "Áreas de Venda",
    .Listagem = "select av_codigo,av_descricao from area_venda order by av_descricao",
    .Guarda = "select cli_av_codigo from cli where cli_av_codigo=:0 limit 1",
    .Recusa = "Exclusão Rejeitada. Área de Venda está sendo utilizada em Cliente!", .Ajuda = 38};

// No guard is declared, so an exception raised by the deletion itself is what the catch in
// tbExcluirClick handles.
const TDefinicaoTelaVen kTelaRA{
    .Classe = "TFormRA", .Conjunto = &TDMVen::RA, .Descricao = "rades", .Substantivo = "o Ramo de Atividade",
    .Busca = "select racod, rades from ra where rades like :0 order by rades", .FocoBusca = "rades",
    .TituloListagem = "Ramos de Atividades", .Listagem = "select racod,rades from ra order by rades", .Ajuda = 57};

// Exclui set to false makes tbExcluirClick return before any guard or confirmation.
const TDefinicaoTelaVen kTelaBan{
    .Classe = "TFormBan", .Conjunto = &TDMVen::Ban, .Descricao = "bandes", .Substantivo = "o Banco",
    .Busca = "select bancod,bandes from ban where bandes like :0 order by bandes", .FocoBusca = "bandes",
    .TituloListagem = "Bancos", .Listagem = "select bancod,bandes from ban order by bandes", .Ajuda = 50,
    .Exclui = false};

namespace {

// The title band, the code panel and the register's own lines.
TDeclaracaoTela declaracao(const char* nome, const char* titulo, const char* faixa, TItem linha)
{
    // PanelCodigo must keep this name, because the screen's constructor looks it up. There is room
    // for one register line only; FormBan, with two, writes out its own layout.
    return TDeclaracaoTela{
        Tela(nome, titulo).Dimensoes(560, 220).Margens(6),
        Faixa("PanelTitulo", faixa).Colunas(5),
        Linha(),
        Rotulo("PanelCodigo", "").Colunas(5),
        Linha(),
        std::move(linha),
        Esticar(),
    };
}

} // namespace

const TDeclaracaoTela& DeclaracaoFormRota()
{
    // Built at the first call and kept for the run, so the returned reference stays valid for
    // every screen opened later.
    static const TDeclaracaoTela t =
        declaracao("FormRota", "Manutenção de Rotas", "ROTAS", Campo("DBEdit1", "rotades", "Descrição").Colunas(4));
    return t;
}

const TDeclaracaoTela& DeclaracaoFormPrac()
{
    static const TDeclaracaoTela t =
        declaracao("FormPrac", "Manutenção de Praças", "PRAÇAS", Campo("DBEdit1", "pracdes", "Descrição").Colunas(4));
    return t;
}

// The lookup fills EditRegDes, the same name kTelaReg gives as Descricao; renaming one without the
// other would empty the description in the delete confirmation.
const TDeclaracaoTela& DeclaracaoFormReg()
{
    // The regional's name and its supervisor's come with the supervisor chosen.
    static const TDeclaracaoTela t = declaracao(
        "FormReg", "Manutenção de Regionais", "REGIONAIS",
        Campo("DBEdit1", "regfunparcod", "Supervisor")
            .LarguraMaxima(90)
            .Lookup(Lookups::SupervisorRegional, "bbSup", {{"EditRegDes", 2}, {"EditSupDes", 1}}));
    return t;
}

const TDeclaracaoTela& DeclaracaoFormArea_Venda()
{
    static const TDeclaracaoTela t = declaracao("FormArea_Venda", "Manutenção de Área de Venda", "ÁREAS DE VENDA",
                                                Campo("DBEdit1", "av_descricao", "Descrição").Colunas(4));
    return t;
}

const TDeclaracaoTela& DeclaracaoFormRA()
{
    static const TDeclaracaoTela t = declaracao("FormRA", "Manutenção de Ramos de Atividades", "RAMOS DE ATIVIDADES",
                                                Campo("DBEdit1", "rades", "Descrição").Colunas(4));
    return t;
}

const TDeclaracaoTela& DeclaracaoFormBan()
{
    // The code is the bank's official number, typed.
    static const TDeclaracaoTela t{
        Tela("FormBan", "Manutenção de Bancos").Dimensoes(560, 240).Margens(6),
        Faixa("PanelTitulo", "BANCOS").Colunas(5),
        Linha(),
        Rotulo("PanelCodigo", "").Colunas(5),
        Linha(),
        Campo("DBEdit1", "bancod", "Código").LarguraMaxima(70),
        Linha(),
        Campo("DBEdit2", "bandes", "Descrição").Colunas(4),
        Esticar(),
    };
    return t;
}

void InstalarCadastrosVen()
{
    // Layouts are listed as functions, not objects, so each is built only when its screen is first
    // created.
    const std::pair<const TDefinicaoTelaVen*, const TDeclaracaoTela& (*)()> telas[] = {
        {&kTelaRota, &DeclaracaoFormRota}, {&kTelaPrac, &DeclaracaoFormPrac}, {&kTelaReg, &DeclaracaoFormReg},
        {&kTelaArea_Venda, &DeclaracaoFormArea_Venda}, {&kTelaRA, &DeclaracaoFormRA},
        {&kTelaBan, &DeclaracaoFormBan}};
    // The factory captures both pointers by value, because the array ends with this function while
    // the definitions and layout functions last for the run. Each call creates a new screen. A
    // further register needs a definition, a layout function and an entry in the array.
    for (const auto& [definicao, declaracao] : telas)
        RegistrarClasseTela(QString::fromLatin1(definicao->Classe),
                            [definicao, declaracao] { return new TFormCadastroVen(*definicao, declaracao()); });
}

} // namespace tavoren
