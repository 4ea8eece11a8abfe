/*
 * Drives a register screen that edits two rows as one record: the role row, read from the
 * configured table by party code, and the party record kept by Parceiro. The constructor wires
 * dataset events and callbacks; Montar must follow, because the tab control, long texts and
 * required party fields come from the controls and declaration it handles. Moving the role row
 * pulls the rest along, as its scroll handler passes the code to Parceiro and then to the
 * register's hook. Saves and deletions go to Parceiro, which calls back into the virtual hooks.
 * The free functions return item lists that registers splice into their declarations.
 */
#include "UnFormCadastroParceiro.h"

#include "BotoesCadastro.h"
#include "EventosPermissao.h"
#include "framework/data/ComandoSQL.h"
#include "framework/data/EventosMembros.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/widgets/AjustesCadastro.h"
#include "framework/widgets/CompCtrl.h"
#include "framework/widgets/EventosDataSet.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/FormAguarde.h"

#include <QLineEdit>
#include <QTabWidget>

#include <utility>

namespace tavoren {

// ---- declaration parts -------------------------------------------------------------------------------------------

namespace {


} // namespace

std::vector<TItem> BarraCadastroParceiro(TItem Buscar, std::initializer_list<TItem> Proprios)
{
    using B = TFormCadastroParceiro;
    std::vector<TItem> t{Painel("ToolBar1"),
                         BotaoCadastro("tbNovo").AoClicar(&B::tbNovoClick),
                         BotaoCadastro("tbAlterar").AoClicar(&B::tbAlterarClick),
                         BotaoCadastro("tbGravar").AoClicar(&B::tbGravarClick),
                         BotaoCadastro("tbExcluir").AoClicar(&B::tbExcluirClick),
                         std::move(Buscar)};
    // With no buttons of its own the register gets the exit button straight after its search.
    t.insert(t.end(), Proprios.begin(), Proprios.end());
    // The elements of a braced list are const, so each is copied into i first and only that copy
    // can be moved.
    for (TItem i : {BotaoCadastro("tbSair").AoClicar(&B::tbSairClick), Espaco(),
                    Rotulo("PanelCodigo", "").LarguraMinima(160), Fim(), Linha()})
        t.push_back(std::move(i));
    return t;
}

std::vector<TItem> BarraCadastroParceiro()
{
    using B = TFormCadastroParceiro;
    // The help button gets no click handler here; the constructor hands the configured help
    // context to DefinirAjudaBotao.
    return BarraCadastroParceiro(BotaoCadastro("tbBuscar").AoClicar(&B::tbBuscarClick),
                                 {BotaoCadastro("tbListagem").AoClicar(&B::tbListagemClick),
                                  BotaoCadastro("tbAjuda")});
}

std::vector<TItem> TelefonesParceiro()
{
    return {Campo("DBEditParDDDFone", "pardddfone", "DDD").Fonte("par").Ajuste(SoDigitos).LarguraMaxima(50),
            Campo("DBEditParFone", "parfone", "Fone").Fonte("par").LarguraMinima(100),
            Campo("DBEditParDDDFax", "pardddfax", "DDD").Fonte("par").Ajuste(SoDigitos).LarguraMaxima(50),
            Campo("DBEditParFax", "parfax", "Fax").Fonte("par").LarguraMinima(100),
            Linha(),
            Campo("DBEditParDDDCel", "pardddcel", "DDD").Fonte("par").Ajuste(SoDigitos).LarguraMaxima(50),
            Campo("DBEditParCel", "parcel", "Celular").Fonte("par").LarguraMinima(100),
            Linha()};
}

// Works on its own copy of the list, so the shared lines stay unmarked for other registers. A name
// that matches no item is passed over without an error.
std::vector<TItem> Exigindo(std::vector<TItem> Itens,
                            std::initializer_list<std::pair<const char*, const char*>> Campos)
{
    for (TItem& i : Itens)
        for (const auto& [campo, rotulo] : Campos)
            if (i.NomeCampo() == QLatin1String(campo)) {
                i.Obrigatorio();
                // The first character is read to detect an empty label, so a label may be "" but
                // not null. For {"pardddfone", ""} the field becomes required and keeps its
                // caption "DDD".
                if (*rotulo)
                    i.TituloCampo(rotulo);
            }
    return Itens;
}

std::vector<TItem> InternetParceiro(int Colunas)
{
    return {Campo("DBEdit10", "paremail", "E-mail").Fonte("par").Colunas(Colunas).Dica("Duplo clique para enviar e-mail")
                .Email(),
            Campo("DBEdit9", "parwww", "Site").Fonte("par").Colunas(Colunas)
                .Dica("Duplo clique para acessar a página na Internet").Site(),
            Linha()};
}

std::vector<TItem> GrupoRGParceiro(int Colunas)
{
    return {Grupo("GroupBoxRG", "Dados RG ").Colunas(Colunas).Fonte("par"),
            Campo("DBEditParRG", "parrg", "RG").Colunas(2).Ajuste(SoDigitos),
            Campo("DBEditParRGOrg", "parrgorg", "Órgão Emissor"),
            Campo("DBEditParRGUF", "parrguf", "UF").LarguraMaxima(50),
            Campo("DBEditParRGDEmi", "parrgdemi", "Emissão"),
            Fim(),
            Linha()};
}

std::vector<TItem> GrupoDexionParceiro(const char* Codigo, const char* Historico, const char* Sequencia, int Colunas)
{
    // The three columns named by the caller belong to the role row, the group's source; the check
    // box names "par" itself because its flag is on the party record.
    return {Grupo("GroupBoxDexion", "Integração Dexion").Colunas(Colunas).Fonte("papel"),
            Campo("DBEditCodCont", Codigo, "Cód.Contábil").Tamanho(20).LarguraMinima(100),
            Campo("DBEditCodHistCont", Historico, "Cód.Histórico Contábil").Ajuste(SoDigitos).LarguraMinima(80),
            Campo("DBEditSeqCont", Sequencia, "Seq.Contábil").Ajuste(SoDigitos).LarguraMinima(80),
            Check("DBCheckDexion", "parusaexportdexion", "Usa Export. Dexion").Fonte("par"),
            Fim(),
            Linha()};
}

// ---- the register ----------------------------------------------------------------------------------------------

TFormCadastroParceiro::TFormCadastroParceiro(TConfiguracaoCadastroParceiro Configuracao, QWidget* parent)
    : TFormBase(parent),
      UsPapel(TUpdateSQL::Table(ExigirIdentificadorSQL(Configuracao.Tabela),
                                Configuracao.ChaveUnica.isEmpty() ? QStringList{Configuracao.Chave}
                                                                  : Configuracao.ChaveUnica,
                                /*onlyChangedFields*/ true)),
      QueryPapel(QStringLiteral("select * from ") + Configuracao.Tabela + QStringLiteral(" where ") + Configuracao.Chave
                     + QStringLiteral(" = :0"),
                 {}, &UsPapel),
      DsPapel(&QueryPapel, /*autoEdit*/ false),
      Parceiro({Configuracao.Tabela, Configuracao.Chave, Configuracao.Documento, &QueryPapel}, this),
      QueryPar(Parceiro.QueryPar),
      DsPar(Parceiro.DsPar),
      m_config(std::move(Configuracao))
{
    // m_config is declared after the datasets and so initialised last, taking the strings by move.
    // The initialisers above can still read Configuracao, but from here on only m_config holds the
    // values.
    QueryPapel.Name = QStringLiteral("Query") + m_config.Tabela;
    // Declaracao must not be null and must outlive the form: it is read here, in Montar and again
    // for each new role row.
    QueryPapel.SetFieldDefs(m_config.Declaracao->Campos(QStringLiteral("papel")));
    // A Post then only keeps the row in the dataset, which lets RegrasPapel post it before the
    // save's transaction writes anything.
    QueryPapel.SetCachedUpdates(true);
    DefinirAjudaBotao(this, m_config.Ajuda);

    using B = TFormCadastroParceiro;
    LigarEventos(this, DsPapel, {.OnNewRecord = &B::QueryPapelNewRecord, .BeforePost = &B::QueryPapelBeforePost,
                                 .AfterCancel = &B::QueryPapelAfterCancel, .AfterScroll = &B::QueryPapelAfterScroll,
                                 .OnStateChange = &B::DsPapelStateChange});
    LigarEventos(this, QueryPar, {.AfterScroll = &B::QueryParAfterScroll}); // after the party's own
    // The call is virtual and happens at save time, so the register's override runs even though
    // the lambda is set in the base constructor.
    Parceiro.RegrasPapel = [this](TDataSet& d, bool inclusao) { RegrasPapel(d, inclusao); };
    // The long texts go first, then the register's dependents, both under the code the save
    // settled on. m_textos is tested at call time because Montar fills it later, and only if the
    // declaration has long texts.
    Parceiro.PapelParceiro.AposGravar = [this](bool inclusao, int codigo) {
        if (m_textos)
            m_textos->Gravar(codigo);
        GravarDependentes(inclusao, codigo);
    };

    // The rights are read once per form; DsPapelStateChange passes these stored flags to the
    // toolbar at every state change.
    const TPermissoesTela p = ObterPermissoesTela();
    PermiteIncluir = p.Inserir;
    PermiteAlterar = p.Alterar;
    PermiteExcluir = p.Excluir;
}

void TFormCadastroParceiro::Montar(const QList<TConstrutorTela::TFonte>& Outras)
{
    Componentes.Construir(AreaCliente(), *m_config.Declaracao,
                          QList<TConstrutorTela::TFonte>{{"papel", &DsPapel}, {"par", &DsPar}} + Outras);
    // May be null when the declaration has no such tab control, hence the tests in FormShow and
    // tbNovoClick.
    PageControl1 = Componentes.Controle<QTabWidget>(QStringLiteral("PageControl1"));
    Parceiro.Paginas = PageControl1;
    // Long texts declared on the screen follow the role row and are written with it.
    if (!Componentes.TextosLongos().isEmpty()) {
        m_textos.emplace(m_config.Tabela, m_config.Chave, Componentes.TextosLongos());
        m_textos->Acompanhar(QueryPapel);
    }
    // Only the party's required fields are gathered here; those of the role row are checked in
    // QueryPapelBeforePost.
    QList<QPair<QString, QString>> obrigatorios;
    for (const TFieldDef& d : m_config.Declaracao->Campos(QStringLiteral("par")))
        if (d.IsRequired())
            obrigatorios.append({d.FieldName(), d.Label()});
    if (!obrigatorios.isEmpty())
        Parceiro.DefinirObrigatorios(obrigatorios);
    RegistrarTelaGlobal(m_config.Classe, this);
    RegistrarPapelParceiro(this, &Parceiro.PapelParceiro);
}

TFormCadastroParceiro::~TFormCadastroParceiro()
{
    // The registration points into Parceiro, a member, so it is withdrawn here while that member
    // still exists.
    RegistrarPapelParceiro(this, nullptr);
}

int TFormCadastroParceiro::Codigo() const
{
    return Parceiro.Codigo();
}

void TFormCadastroParceiro::Abrir(int Codigo)
{
    QueryPapel.Close();
    QueryPapel.Open(Codigo);
    // A code without a role row, such as 0, leaves nothing to scroll to. Calling the handler by
    // hand gives it code 0, so the party and the register's hook leave the previous record too.
    if (QueryPapel.IsEmpty())
        QueryPapelAfterScroll(QueryPapel);
}

// ---- showing and keys ----------------------------------------------------------------------------------------

void TFormCadastroParceiro::FormShow()
{
    TFormBase::FormShow();
    if (PageControl1)
        PageControl1->setCurrentIndex(0);
    Componentes.AplicarConfiguracao();
    Parceiro.Abrir(0);
    PrepararTela(this, &QueryPapel);
    // Called directly so that the toolbar and the "edicao" controls are right from the start,
    // without waiting for a state change.
    DsPapelStateChange(DsPapel);
}

void TFormCadastroParceiro::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    // Esc abandons an edit after asking, or closes; Ctrl+arrows move between the pages.
    TratarTeclasFormulario(&QueryPar, Key, Shift, this, m_config.TeclasSemPaginas ? nullptr : PageControl1);
}

void TFormCadastroParceiro::FormClose(TCloseAction& Action)
{
    // The question concerns the party's dataset while that one is being edited, otherwise the
    // role's. FecharSemPerguntar skips it altogether.
    if (!m_config.FecharSemPerguntar
        && !FecharTela(this, QueryPar.IsEditing() ? static_cast<IDadosTela*>(&QueryPar) : &QueryPapel)) {
        Action = TCloseAction::caNone;
        return;
    }
    // Reached only when the close goes ahead; after a refusal the form stays open and keeps its
    // mark.
    Parceiro.LiberarMarca();
    TFormBase::FormClose(Action);
}

// ---- the datasets -----------------------------------------------------------------------------------------------

void TFormCadastroParceiro::QueryPapelNewRecord(TDataSet& DataSet)
{
    // The key comes first, then the declared defaults, then AoNovoPapel, which can therefore read
    // or replace both. Without an open party query the key starts at 0.
    DataSet[m_config.Chave].SetAsInteger(QueryPar.Active() ? QueryPar[u"parcod"].AsInteger() : 0);
    for (const auto& [campo, valor] : m_config.Declaracao->Padroes(QStringLiteral("papel")))
        DataSet[campo].SetValue(valor);
    AoNovoPapel(DataSet);
}

TGuardaExclusao TFormCadastroParceiro::GuardaContasParceiro(int Codigo, const QString& Mensagem)
{
    return {QStringLiteral("select cprcod from cpr where cprparcod=:0 limit 1"), Mensagem, Codigo};
}

void TFormCadastroParceiro::RegrasPapel(TDataSet&, bool)
{
    // Post fires QueryPapelBeforePost, so the role's own checks run at this point. An override
    // that still wants the row posted here must call this version.
    if (QueryPapel.IsEditing())
        QueryPapel.Post();
}

void TFormCadastroParceiro::QueryPapelBeforePost(TDataSet& DataSet)
{
    // The register's rules run first so that values they fill in count for the required-field
    // check. The SQL is prepared last, when the row has its final values, with the same key choice
    // as UsPapel in the constructor.
    AntesGravarPapel(DataSet);
    ValidarCamposObrigatorios(DataSet);
    PrepararSQLGravacao(DataSet, m_config.Tabela,
                        m_config.ChaveUnica.isEmpty() ? QStringList{m_config.Chave} : m_config.ChaveUnica);
}

void TFormCadastroParceiro::GravarDependentes(bool, int) {}

void TFormCadastroParceiro::QueryPapelAfterScroll(TDataSet& DataSet)
{
    // An empty dataset has no key to read, so it is reported as code 0.
    const int codigo = DataSet.IsEmpty() ? 0 : DataSet[m_config.Chave].AsInteger();
    Parceiro.AcompanharPapel(codigo);
    Componentes.PreencherDescricoes(&DsPapel);
    // Comes last so that an override finds the party already moved and the descriptions filled.
    AoCarregar(codigo);
}

void TFormCadastroParceiro::QueryPapelAfterCancel(TDataSet& DataSet)
{
    DsPapelStateChange(DsPapel);
    // A cancel need not move the cursor, so the scroll work is repeated to bring the party and
    // descriptions back to the row now shown.
    QueryPapelAfterScroll(DataSet);
}

void TFormCadastroParceiro::QueryParAfterScroll(TDataSet& DataSet)
{
    MostrarCodigoRegistro(this, DataSet);
    Componentes.PreencherDescricoes(&DsPar);
}

void TFormCadastroParceiro::DsPapelStateChange(TDataSource&)
{
    AtualizarBarraFerramentas(&DsPapel, this, PermiteIncluir, PermiteAlterar, PermiteExcluir);
    const bool editando = QueryPapel.IsEditing();
    Componentes.Habilitar(QStringLiteral("edicao"), editando);
    AoMudarEstado(editando);
}

// ---- toolbar ----------------------------------------------------------------------------------------------------

void TFormCadastroParceiro::tbNovoClick()
{
    if (PageControl1)
        PageControl1->setCurrentIndex(0);
    Parceiro.Novo();
}

void TFormCadastroParceiro::tbAlterarClick()
{
    Parceiro.AlterarRegistro();
}

void TFormCadastroParceiro::tbGravarClick()
{
    TCadastroParceiro::TGravacao g;
    // The code typed in the focused edit must exist.
    g.Antes = [this] {
        // Both checks run before anything is posted, and an exception from either one stops the
        // save.
        Componentes.ValidarCodigoExistente(focusWidget());
        AntesGravar();
    };
    g.Depois = [this](int) { AposGravar(); };
    // Evaluated now, before Gravar runs Antes, so the list itself cannot depend on what
    // AntesGravar changes.
    g.Detalhes = Detalhes();
    g.Aguarde = true;
    if (Parceiro.Gravar(g))
        AvisarGravacao(this);
}

void TFormCadastroParceiro::tbExcluirClick()
{
    // The guards are built for the code shown at the click, while AntesExcluir receives the code
    // Parceiro passes back.
    Parceiro.ExcluirRegistro({GuardasExclusao(Codigo()), m_config.Substantivo, m_config.TipoMensagemExclusao,
                              m_config.TodasGuardas, [this](int codigo) { AntesExcluir(codigo); }});
}

void TFormCadastroParceiro::tbBuscarClick()
{
    // Choosing another record would move the role query away from the row under edit, so the
    // search does nothing meanwhile.
    if (QueryPar.IsEditing())
        return;
    MostrarPesquisaDataSource(m_config.SQLBusca, &DsPapel, &QueryPar[u"parcnpjcpf"], true);
}

void TFormCadastroParceiro::tbListagemClick()
{
    MostrarListagemImpressao(&DsPapel, m_config.TituloListagem, m_config.SQLListagem);
}

void TFormCadastroParceiro::tbSairClick()
{
    close();
}

} // namespace tavoren
