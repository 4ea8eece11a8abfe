/*
 * Shows one invoice with its items, lets its volumes, weights and species be edited, and prints
 * its volume labels. Abrir loads the invoice into QNF, whose scroll event reloads the items in
 * QNFI and refreshes the buttons. An edit runs from tbAlterarClick to tbGravarClick, which posts
 * to the cached dataset, hands the values to GravarVolumesNota and reloads the invoice. Printing
 * works on the loaded invoice when it is not being edited, and ComboModo picks one of three paths.
 */
#include "UnFormManVol.h"

#include "logistics/transport/UnServicoTransporte.h"
#include "devices/labelprinting/UnDMEtiqueta.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "printing/manager/UnImpressaoMatricial.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

namespace tavoren {

// The volumes shown fall back to nfnumvol when nfvol is null or 0: with nfvol 0 and nfnumvol 12
// the screen shows 12, and a save passes on 12 even if the user left that field alone.
TFormManVol::TFormManVol(QWidget* parent)
    : TFormBase(parent),
      QNF("select nfcod, nfnum, nfserie, nfparcod, pardes, nfdtemi, nfdtsai, nfvl, case when (nfvol is null or nfvol "
          "= 0) then nfnumvol else nfvol end as nfvol, nfnumvol, nfpesobruto, nfpesoliq, nfespecievolume, nfpvcod, "
          "nfmodelo from nf left join par on parcod = nfparcod where nfcod = :0"),
      QNFI("select coalesce(nfpvcod, 0) as nfpvcod, procod, prodes, uvedes, nfiqtde, nfivl, nfibcicms, nfialiqicms, "
           "nfivlisento, nfivloutros from nfi join nf on nfcod = nfinfcod join pro on procod = nfiprocod left join uve "
           "on uvecod = nfiuvecod where nfinfcod = :0 order by prodes"),
      DsNF(&QNF, true), DsNFI(&QNFI, false)
{
    DefinirAjudaF1(this, 38);
    QNF.Name = QStringLiteral("QNF");
    QNFI.Name = QStringLiteral("QNFI");
    // The edit is written by GravarVolumesNota alone; the dataset only holds it.
    QNF.SetCachedUpdates(true);
    QNFI.DeclararDinheiro({"nfivl", "nfibcicms", "nfivlisento", "nfivloutros"});
    QNF.SetFieldDefs(DeclaracaoFormManVol().Campos(QStringLiteral("nf")));
    QNF.BeforeInsert = [](TDataSet&) { Abort(); };
    // The items are closed first, so an empty result never leaves the previous invoice's items on
    // screen.
    QNF.AfterScroll = [this](TDataSet& d) {
        QNFI.Close();
        if (d.Active() && !d.IsEmpty()) {
            QNFI.Open(QVariantList{d[u"nfcod"].AsInteger()});
            StatusBar1->DefinirTextoPainel(1, QStringLiteral("Quantidade de Itens:  ") + QString::number(QNFI.RecordCount()));
        }
        atualizarBotoes();
    };
    DsNF.OnStateChange = [this](TDataSource&) { atualizarBotoes(); };
    Componentes.Construir(AreaCliente(), DeclaracaoFormManVol(), {{"nf", &DsNF}, {"nfi", &DsNFI}});
    setWindowTitle(QStringLiteral("Manutenção de Volumes"));
    // Called once by hand so that only the layout panel of the initial mode is visible. It uses
    // the layout edits, so it must follow Construir.
    ComboModoChange();
    atualizarBotoes();
}

TFormManVol::~TFormManVol() = default;

void TFormManVol::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this, &QNF);
    atualizarBotoes();
}

void TFormManVol::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    TratarTeclasFormulario(&QNF, Key, Shift, this, nullptr);
}

void TFormManVol::FormClose(TCloseAction& Action)
{
    // When FecharTela refuses, the form stays open and the base class's close handling is not run.
    if (!FecharTela(this, &QNF)) {
        Action = TCloseAction::caNone;
        return;
    }
    TFormBase::FormClose(Action);
}

void TFormManVol::atualizarBotoes()
{
    // The dataset events are connected before the buttons exist, so a call that comes too early
    // does nothing. The other buttons are taken to exist once this one does.
    if (!tbAlterar)
        return;
    // While editing, only "Gravar" is enabled, which keeps a search from replacing the invoice
    // under edit. With nothing loaded, only "Buscar" and "Sair" are.
    const bool carregada = QNF.Active() && !QNF.IsEmpty(), editando = QNF.IsEditing();
    tbAlterar->setEnabled(carregada && !editando);
    tbImprimir->setEnabled(carregada && !editando);
    tbGravar->setEnabled(editando);
    tbBuscar->setEnabled(!editando);
    tbSair->setEnabled(!editando);
}

// A code that matches no invoice leaves QNF open but empty; the handlers test for both cases.
void TFormManVol::Abrir(int Nota)
{
    QNF.Close();
    QNF.Open(QVariantList{Nota});
}

void TFormManVol::tbBuscarClick()
{
    // The company goes straight into the SQL, while the typed text stays a parameter. The number
    // is cast to text so that "like" can match part of it. The inner joins leave out an invoice
    // without its partner or its operation row.
    const QString sql =
        QStringLiteral("select nfcod, nfnum, nfpvcod, nfserie, nfparcod, pardes as Cliente, nfcadhorario, nfvl from nf "
                       "join par on parcod = nfparcod join opnf on opnfcod = nfopnfcod where nfempparcod = %1 and "
                       "nftipoemissao = 'P' and cast(nfnum as varchar(20)) like :0 order by nfnum")
            .arg(Sessao().Empresa);
    MostrarPesquisaDataSource(TConsultaBusca(sql), &DsNF, nullptr, true);
    atualizarBotoes();
}

void TFormManVol::tbAlterarClick()
{
    if (!QNF.Active() || QNF.IsEmpty())
        return;
    // Asked before the edit opens, so the user is not left typing changes that the save would
    // refuse.
    if (NotaAutorizada(QNF[u"nfcod"].AsInteger())) {
        MostrarMensagem(QString::fromUtf8(kMensagemNotaAutorizada), tmAdvertencia);
        return;
    }
    QNF.Edit();
}

void TFormManVol::tbGravarClick()
{
    if (!QNF.IsEditing())
        return;
    // Kept in a variable because Abrir closes QNF before it loads the invoice again.
    const int nota = QNF[u"nfcod"].AsInteger();
    try {
        // Post ends the edit and puts the typed values in the cached row, where the next call
        // reads them; it does not write to the database.
        QNF.Post();
        GravarVolumesNota(nota, QNF[u"nfvol"].AsFloat(), QNF[u"nfpesobruto"].AsFloat(), QNF[u"nfpesoliq"].AsFloat(),
                          QNF[u"nfespecievolume"].AsString());
    } catch (const ETransporte& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    } catch (const std::exception& e) {
        TratarExcecaoAplicacao(this, e);
    }
    // What the database holds is shown again, saved or not.
    Abrir(nota);
}

void TFormManVol::ComboModoChange()
{
    // The two edits take codes from different layout tables, so a code is never carried from one
    // mode to another. Switching between graphic and matrix clears it too, though they share a
    // panel.
    EditLayout->clear();
    EditLayoutZebra->clear();
    Componentes.PreencherDescricoes();
    const bool zebra = ComboModo->currentIndex() == 2;
    Componentes.Controle(QStringLiteral("PanelLayoutGeral"))->setVisible(!zebra);
    Componentes.Controle(QStringLiteral("PanelLayoutZebra"))->setVisible(zebra);
}

void TFormManVol::tbImprimirClick()
{
    if (!QNF.Active() || QNF.IsEmpty())
        return;
    try {
        switch (ComboModo->currentIndex()) {
        case 0:
            // The report is given the order's code, not the invoice's: order 123 gives
            // "P_PVCOD=123".
            MostrarGerenciadorImpressao(QStringLiteral("ETIQUETA_VOLUME"),
                                        QStringLiteral("P_PVCOD=") + QString::number(QNF[u"nfpvcod"].AsInteger()));
            break;
        case 1:
            imprimirMatricial();
            break;
        default:
            imprimirTermica();
            break;
        }
    } catch (const std::exception& e) {
        TratarExcecaoAplicacao(this, e);
    }
}

void TFormManVol::imprimirTermica()
{
    bool ok = false;
    const int layout = EditLayoutZebra->text().trimmed().toInt(&ok);
    // Blank text fails the conversion, so no layout chosen and a code below 1 end in the same
    // message.
    if (!ok || layout < 1) {
        MostrarMensagem(QStringLiteral("Selecione um layout de impressão Zebra."), tmAdvertencia);
        return;
    }
    // The item is a local passed by address, so it has to outlive the print call below.
    TZebraItem item{QString::number(QNF[u"nfcod"].AsInteger()), 1};
    QString porta;
    int copias = 1;
    if (!TDMEtiqueta::EscolherSaida(layout, porta, copias))
        return;
    TDMEtiqueta dm;
    dm.ImprimirEtiquetas(layout, {&item}, 1000, MemoLog, porta, copias);
}

void TFormManVol::imprimirMatricial()
{
    bool ok = false;
    const int layout = EditLayout->text().trimmed().toInt(&ok);
    // The layout is stored as a code, and the printing needs its number of columns. A value that
    // does not convert to a number becomes 0 and is refused below like a missing layout.
    const int colunas =
        ok ? AbrirConsultaValor(QStringLiteral("select confgetiqce from confgetiq where confgetiqid=:0"), layout).toInt()
           : 0;
    if (colunas < 1) {
        MostrarMensagem(QStringLiteral("Selecione um layout de etiqueta com pelo menos uma coluna."), tmAdvertencia);
        return;
    }
    const QString porta = ObterPortaImpressora();
    if (porta.isEmpty()) {
        MostrarMensagem(QStringLiteral("Nenhuma impressora escolhida: as etiquetas não foram impressas."), tmInformacao);
        return;
    }
    // The left joins keep the partner's row, and so its name, even without a client or
    // municipality record.
    TQuery cliente(QStringLiteral("select parfan, cliruaent, clibaient, mundes, munufsigla from par left join cli on "
                                  "cliparcod = parcod left join mun on muncod = climuncodent where parcod = :0"));
    cliente.Open(QVariantList{QNF[u"nfparcod"].AsInteger()});
    TEtiquetaVolume e;
    e.Numero = QNF[u"nfnum"].AsInteger();
    e.Fantasia = cliente[u"parfan"].AsString();
    e.Rua = cliente[u"cliruaent"].AsString();
    e.Bairro = cliente[u"clibaient"].AsString();
    e.Cidade = cliente[u"mundes"].AsString() + u'-' + cliente[u"munufsigla"].AsString();
    // The field is a float and the label count an integer, so it is rounded: 2.4 gives 2 and 2.6
    // gives 3.
    e.Volumes = qRound(QNF[u"nfvol"].AsFloat());
    e.Colunas = colunas;
    e.PrimeiraImpressao = CheckPrimeira->isChecked();
    TImpressaoMatricial m(porta, QStringLiteral("Volume.txt"));
    // The label's control sequence goes out before any text, and Finalizar comes after the last
    // label.
    m.Iniciar(SequenciaEtiquetaVolume());
    ImprimirEtiquetasVolume(m, e);
    m.Finalizar();
    // Cleared only after the printing has finished, so the next batch is not sent as a first one;
    // an exception before this point leaves the box as it was.
    CheckPrimeira->setChecked(false);
}

void TFormManVol::tbSairClick()
{
    close();
}

} // namespace tavoren
