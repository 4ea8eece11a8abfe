/*
 * Edits one service item through a cached query: a posted row waits in the cache until
 * AplicarAtualizacoesTransacao writes it to the table. Saving therefore runs in a fixed order:
 * Post, whose BeforePost handler checks and completes the row, then the apply, then a re-open by
 * code. The inherited state control calls back when the record or the state changes, to refresh
 * the user names and to enable the editing buttons. The listing page works on a second query,
 * apart from the record being edited.
 */
#include "UnFormProServ.h"

#include "framework/crud/EventosPermissao.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/routines/EventosExportacao.h"
#include "framework/routines/FormExportaArq.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/widgets/CompCtrl.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/VerificacoesDataSet.h"
#include "reports/UnDMImpressao.h"
#include "framework/widgets/EventosDataSet.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace tavoren {

namespace {

// :0 is a LIKE pattern. bbSelecionarClick puts % on both sides of the trimmed text, so "lav"
// becomes "%lav%" and an empty filter becomes "%%", which lists every item that has a description.
const char* const kRelacao =
    "select proservcod, proservdes, proservun, proservref, proservncm, proservvl from proserv "
    "where proservdes like :0 order by proservdes";

} // namespace

// QProServ takes the address of UsProServ, and each data source that of its query, so the header
// must go on declaring each object before the one that points to it.
TFormProServ::TFormProServ(QWidget* parent)
    : TFormCRUD(parent),
      // Only the columns that changed are written: changing the notes alone writes the notes and the audit columns.
      UsProServ(TUpdateSQL::Table(QStringLiteral("proserv"), {QStringLiteral("proservcod")}, true)),
      QProServ("select * from proserv where proservcod = :0",
               {TFieldDef("proservcod").DisplayLabel(QStringLiteral("Código")).DisplayFormat(QStringLiteral("00000000")),
                TFieldDef("proservdes").DisplayLabel(QStringLiteral("Descrição")).Required(),
                TFieldDef("proservun").DisplayLabel(QStringLiteral("UN")),
                TFieldDef("proservref").DisplayLabel(QStringLiteral("Referência")),
                TFieldDef("proservncm").DisplayLabel(QStringLiteral("NCM")),
                TFieldDef("proservvl").DisplayLabel(QStringLiteral("Valor")).Money().Required(),
                TFieldDef("proservobs").DisplayLabel(QStringLiteral("Observação")),
                TFieldDef("proservcadusuparcod"),
                TFieldDef("proservcadhorario").DisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn")),
                TFieldDef("proservaltusuparcod"),
                TFieldDef("proservalthorario").DisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn"))},
               &UsProServ),
      DsProServ(&QProServ, false), QRelServ(kRelacao),
      DsRelServ(&QRelServ, false)
{
    QProServ.Name = QStringLiteral("QProServ");
    QRelServ.Name = QStringLiteral("QRelServ");
    // This query has no field definitions, so its price column is declared as money by name.
    QRelServ.DeclararDinheiro({"proservvl"});
    QProServ.SetCachedUpdates(true);
    QProServ.OnNewRecord = [this](TDataSet& d) { QProServNewRecord(d); };
    QProServ.BeforePost = [this](TDataSet& d) { QProServBeforePost(d); };
    // "proserv" and "relserv" are the source names that DeclaracaoFormProServ uses, so both places
    // must change together. The widgets, PageControl1 and Panel20 exist only after this call.
    Componentes.Construir(AreaCliente(), DeclaracaoFormProServ(), {{"proserv", &DsProServ}, {"relserv", &DsRelServ}});
    TCompCtrl::Create(Componentes.Controle<QWidget>(QStringLiteral("DBEditValor")))->FiltrarNumerico();
    DefinirAjudaBotao(this, 44);
    LigarBarraCadastro(this);
    EstadoCRUD1->aoMudarDeRegistro = [this](TDataSet& d) { AoMudarDeRegistro(d); };
    EstadoCRUD1->aoMudarDeEstado = [this](TEstadoTela e) { AoMudarDeEstado(e); };
    Inicializar();
    // Sets the buttons for the starting state directly, whether or not Inicializar reported a
    // change of state.
    AoMudarDeEstado(estadoAtual());
}

void TFormProServ::AoMudarDeRegistro(TDataSet& DataSet)
{
    Componentes.PreencherDescricoes();
    const bool vazio = DataSet.IsEmpty();
    const std::pair<const char*, const char*> usuarios[] = {{"EditCadUsuDes", "proservcadusuparcod"},
                                                            {"EditAltUsuDes", "proservaltusuparcod"}};
    for (const auto& [edit, campo] : usuarios) {
        // The two user edits are not bound to a field. An empty query or a null code gives a null
        // value here, which clears the name left by the previous record.
        const QVariant usuario = vazio ? QVariant() : DataSet[QString::fromLatin1(campo)].Value();
        Componentes.Controle<QLineEdit>(QString::fromLatin1(edit))
            ->setText(usuario.isNull() ? QString() : Lookups::Parceiro.Descricao(usuario));
    }
}

void TFormProServ::AoMudarDeEstado(TEstadoTela Estado)
{
    // The "edicao" group is the one that the NCM field's button is marked with in the screen
    // declaration.
    Componentes.Habilitar(QStringLiteral("edicao"), Estado != TEstadoTela::tetConsulta);
}

void TFormProServ::QProServNewRecord(TDataSet& DataSet)
{
    // Zero means not numbered yet; QProServBeforePost replaces it. The zero price is refused there
    // too, so a new item cannot be posted until a price is typed.
    DataSet["proservcod"].SetAsInteger(0);
    DataSet["proservvl"].SetAsFloat(0);
}

void TFormProServ::QProServBeforePost(TDataSet& DataSet)
{
    TField& valor = DataSet["proservvl"];
    if (valor.AsFloat() <= 0)
        throw TExcecaoDataSet(QStringLiteral("O valor do serviço deve ser maior que zero."), &valor);
    // An item whose first apply failed is back in edit state but still not in the table, so the
    // state alone would take it for an alteration. The update status keeps it an inclusion: if the
    // first try gave it code 57, the second stamps the inclusion columns again and keeps 57,
    // because the code is already above zero.
    const bool inclusao = DataSet.State() == TDataSetState::dsInsert
                          || DataSet.UpdateStatus() == TUpdateStatus::usInserted;
    const QDateTime agora = ObterDataHoraServidor();
    DataSet[inclusao ? "proservcadusuparcod" : "proservaltusuparcod"].SetValue(Sessao().Usuario);
    DataSet[inclusao ? "proservcadhorario" : "proservalthorario"].SetAsDateTime(agora);
    TField& descricao = DataSet["proservdes"];
    // :1 leaves the item itself out, so saving item 12 with its description unchanged finds
    // nothing. A new item passes 0. When no row is found the value converts to 0 and the check
    // passes.
    if (AbrirConsultaValor(QStringLiteral("select proservcod from proserv where trim(proservdes) = :0 and proservcod <> :1"),
                           QVariantList{descricao.AsString().trimmed(), DataSet["proservcod"].AsInteger()})
            .toInt()
        > 0)
        throw TExcecaoDataSet(QStringLiteral("A Descrição: '") + descricao.AsString()
                                  + QStringLiteral("' já está sendo utilizada."),
                              &descricao);
    // The sequence is read only after all the checks, so a refused row uses up no code.
    ValidarCamposObrigatorios(DataSet);
    if (inclusao && DataSet["proservcod"].AsInteger() <= 0)
        DataSet["proservcod"].SetAsInteger(
            AbrirConsultaValor(QStringLiteral("select nextval ('proserv_proservcod_seq')")).toInt());
}

// ---- toolbar ------------------------------------------------------------------------------------------------------

void TFormProServ::tbNovoClick()
{
    Controle()->Novo();
    // Page 0 is TabCadastro, which holds the description edit that gets the focus next.
    PageControl1->setCurrentIndex(0);
    Componentes.Controle<QWidget>(QStringLiteral("DBEditDescricao"))->setFocus();
}

void TFormProServ::tbAlterarClick()
{
    if (QProServ.IsEmpty())
        return;
    Controle()->Alterar();
    Componentes.Controle<QWidget>(QStringLiteral("DBEditDescricao"))->setFocus();
}

void TFormProServ::tbGravarClick()
{
    try {
        Componentes.ValidarCodigoExistente(focusWidget());
        // A refusal in BeforePost leaves through the handlers below, before anything is applied.
        // With no edit open, only what the cache already holds is applied.
        if (QProServ.IsEditing())
            QProServ.Post();
    } catch (const TExcecaoDataSet& e) {
        MostrarExcecaoDataSet(e, PageControl1);
        return;
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    try {
        AplicarAtualizacoesTransacao(QProServ);
    } catch (const std::exception& e) {
        // Nothing was written; what was typed stays on screen, in alteration, to be saved again.
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        QProServ.Edit();
        return;
    }
    // The code is read after the post because a new item got its number there; opening with it
    // shows the row as the table now holds it.
    QProServ.Open(QProServ["proservcod"].AsInteger());
    AvisarGravacao(this);
}

void TFormProServ::tbExcluirClick()
{
    if (QProServ.IsEmpty())
        return;
    const int codigo = QProServ["proservcod"].AsInteger();
    if (ExclusaoRecusada({{QStringLiteral("select serviproservcod from servi where serviproservcod = :0 limit 1"),
                           QStringLiteral("Exclusão Rejeitada. Serviço está sendo utilizado Nota Fiscal de Serviço!"),
                           codigo}},
                         tmInformacao))
        return;
    try {
        if (!ConfirmarExcluirRegistro(DsProServ, QProServ["proservdes"].AsString(), QStringLiteral("o Produto")))
            return;
        AplicarAtualizacoesTransacao(QProServ);
    } catch (const std::exception& e) {
        // Drops the deletion still pending in the cache, so the item comes back and a later save
        // does not try to delete it again.
        QProServ.CancelUpdates();
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
    AtualizarBotoes();
}

void TFormProServ::tbBuscarClick()
{
    MostrarPesquisaDataSource(QStringLiteral("select proservcod,proservdes as descricao from proserv "
                                             "where proservdes like :0 order by proservdes"),
                              &DsProServ, &QProServ["proservdes"], true);
}

void TFormProServ::tbListagemClick()
{
    MostrarListagemImpressao(&DsProServ, QStringLiteral("Serviços"),
                             QStringLiteral("select proservcod as Código,cast(proservdes as varchar(50)) as Descrição "
                                            "from proserv  order by Descrição"));
}

// ---- "Relação" ----------------------------------------------------------------------------------------------------

void TFormProServ::bbSelecionarClick()
{
    const QString filtro = Componentes.Controle<QLineEdit>(QStringLiteral("EditRelDes"))->text().trimmed();
    QRelServ.Close();
    QRelServ.Open(QVariant(u'%' + filtro + u'%'));
    Panel20->setText(QStringLiteral("Qtde Total: ") + QString::number(QRelServ.RecordCount()));
    // Page 1 is TabResultados, the second page declared inside PageControlRelacao; changing the
    // order of the pages changes what this index shows.
    Componentes.Controle<QTabWidget>(QStringLiteral("PageControlRelacao"))->setCurrentIndex(1);
}

void TFormProServ::bbImprimirClick()
{
    // The report prints the rows already listed, so bbSelecionarClick must have run and found at
    // least one.
    if (!QRelServ.Active() || QRelServ.IsEmpty()) {
        MostrarMensagem(QStringLiteral("Nestas condições não há o que ser impresso."), tmInformacao);
        return;
    }
    try {
        DMImpressao().ExecutarProjetoRave(QStringLiteral("RelPro.RAV"), {QStringLiteral("Total")},
                                          {QString::number(QRelServ.RecordCount())}, &QRelServ);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

void TFormProServ::bbExportarClick()
{
    MostrarExportacaoArquivo(QRelServ, ObterPastaDesktop() + QStringLiteral("\\Listagem de Serviços ")
                                           + ObterDataHoraServidor().toString(QStringLiteral("dd-MM-yyyy hhmmss")));
}

} // namespace tavoren
