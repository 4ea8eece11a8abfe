/*
 * Cancels an invoice chosen by the user and prints a receipt for it on a text printer. The row
 * open in QueryNF is the shared state: its scroll handler loads the items and batches, and the
 * item scroll handler narrows the batches to the current item. tbCancelarClick leaves the rules
 * and the writing to a cancellation manager object, then switches the buttons back so that the
 * invoice, still loaded, can be printed. The receipt is built as raw bytes by
 * ComprovanteCancelamentoNF, which reads the database itself and does not use the screen.
 */
#include "UnFormCancNF.h"

#include "UnGerenteCancelamentoNotaFiscalEletronica.h"
#include "framework/crud/EventosDocumento.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/routines/ImpressaoTexto.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/widgets/CompCtrl.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/FormAguarde.h"
#include "framework/widgets/UnExcecaoEdit.h"
#include "framework/widgets/UnValidacoesUtil.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QToolButton>

namespace tavoren {

namespace {

constexpr char ESC = 0x1b;

// The receipt's lines: each begins with 8 spaces; a line given a target number lands on that line of the page.
class TLinhas {
public:
    void Escrever(const QString& texto, int linha = 0)
    {
        if (linha > 0)
            while (m_escritas < linha - 1)
                linhaCrua(QString());
        linhaCrua(texto);
    }
    void Cru(const QByteArray& b) { m_texto += b; }
    QByteArray Texto() const { return m_texto; }

private:
    void linhaCrua(const QString& texto)
    {
        // The line counter goes up here and not in Cru, so raw printer codes do not shift the
        // targets. Latin-1 gives one byte per character, which keeps the padded columns aligned.
        m_texto += QByteArray(8, ' ') + texto.toLatin1() + "\r\n";
        ++m_escritas;
    }
    QByteArray m_texto;
    int m_escritas = 0;
};

// Padded with blanks to `largura`, never cut.
QString campo(const QString& texto, int largura)
{
    return texto.leftJustified(largura, u' ', false);
}

QString data(const QVariant& v)
{
    const QDate d = v.toDate();
    // Null dates and years up to 1500 print as blank instead of as a meaningless date.
    return d.isValid() && d.year() > 1500 ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

} // namespace

// Builds the page as bytes ready for the printer. The rows are read by position through value(i),
// which gives an empty value past the end, so a missing row leaves blanks or zeros in the receipt.
QByteArray ComprovanteCancelamentoNF(int NotaFiscal)
{
    const QVariantList nf =
        AbrirConsultaValor(QStringLiteral("select nfnum, nfserie, nfparcod, nfempparcod, nfdtemi, nfopnfcod, nfcarcod "
                                          "from nf where nfcod = :0"),
                           NotaFiscal)
            .toList();
    // The numbers used with cli below are positions in this list (3 is parcnpjcpf, 7 is mundes),
    // so a new column belongs at the end. These are inner joins: a partner without a cli or mun
    // row yields no data here.
    const QVariantList cli =
        AbrirConsultaValor(QStringLiteral("select cliparcod,pardes,parfan,parcnpjcpf,cliruaent,clibaient,clicepent,"
                                          "mundes, clifoneent,munufsigla,parierg,cliloccod from par join cli on parcod "
                                          "= :0 and parcod = cliparcod join mun on climuncodent = muncod"),
                           nf.value(2))
            .toList();
    TQuery parcelas(QStringLiteral("select cprpgcprcod,cprpgcod,cprpgdvenc,cprpgv,cprvt,cprpgtccod,cprparcod,"
                                   "cprdevparcod,cprpgsta from cpr join cprpg on cprtipo='CRC' and cprempparcod = :0 "
                                   "and cprdocnum = :1 and cprdocserie = :2 and cprparcod = :3 and cprpgcprempparcod = "
                                   "cprempparcod and cprpgcprcod = cprcod order by cprpgcprcod,cprpgcod"));
    // The receivable is looked up by company, number, series and partner, not by nfcod. The values
    // follow the order of the placeholders, which differs from the order of the columns in nf.
    parcelas.Open(QVariantList{nf.value(3), nf.value(0), nf.value(1), nf.value(2)});

    TLinhas l;
    // Draft, 10 cpi, condensed, 1/6" spacing, no skip over perforation, 66/360" spacing.
    static const char inicio[] = {ESC, 'x', '\0', ESC, 'P', ESC, 0x0f, ESC, '2', ESC, 'O', ESC, '+', 'B'};
    // The length is given explicitly because the sequence contains a zero byte, at which a plain C
    // string would end.
    l.Cru(QByteArray(inicio, sizeof inicio));
    l.Escrever(QStringLiteral("COMPROVANTE DE CANCELAMENTO DE NOTA FISCAL"), 1);
    l.Escrever(campo(QStringLiteral("NOTA: ") + FormatFloat(QStringLiteral("0000000"), nf.value(0).toDouble()), 30)
                   + campo(QStringLiteral("SERIE: ") + nf.value(1).toString().trimmed(), 25)
                   + campo(QStringLiteral("DATA DE EMISSAO: ") + data(nf.value(4)), 30),
               2);
    l.Escrever(QStringLiteral("OPERACAO : ")
                   + DescricaoOperacaoNota(nf.value(5)).trimmed(),
               3);
    l.Escrever(campo(QStringLiteral("CARREGAMENTO: ") + FormatFloat(QStringLiteral("0000000"), nf.value(6).toDouble()),
                     30),
               4);
    // The ESC 2 inside the text returns the line spacing to 1/6", since the opening sequence ended
    // by setting 66/360". It takes effect from the feed of this line on.
    l.Escrever(QString(QLatin1Char(ESC)) + QStringLiteral("2CLIENTE: ")
                   + FormatFloat(QStringLiteral("000000000"), cli.value(0).toDouble()) + QStringLiteral(" - ")
                   + cli.value(1).toString().trimmed(),
               6);
    l.Escrever(QStringLiteral("NOME FANTASIA: ") + cli.value(2).toString().trimmed());
    l.Escrever(QStringLiteral("C.N.P.J./C.P.F.: ") + FormatarCPFCNPJ(cli.value(3).toString())
               + QStringLiteral("       I.E.: ") + cli.value(10).toString().trimmed());
    l.Escrever(QStringLiteral("ENDERECO: ") + cli.value(4).toString().trimmed() + u' ' + cli.value(5).toString().trimmed());
    l.Escrever(QStringLiteral("CIDADE: ") + cli.value(7).toString().trimmed() + u'-' + cli.value(9).toString().trimmed()
               + QStringLiteral("    CEP: ") + cli.value(6).toString().trimmed() + QStringLiteral("    FONE: ")
               + cli.value(8).toString().trimmed());
    // Without instalments there is no row to read the debtor from, so code 0 is printed.
    const QVariant devedor = parcelas.IsEmpty() ? QVariant(0) : parcelas[u"cprdevparcod"].Value();
    l.Escrever(QStringLiteral("DEVEDOR: ") + FormatFloat(QStringLiteral("000000000"), devedor.toDouble())
                   + QStringLiteral(" - ")
                   + NomeParceiro(devedor.toInt()).trimmed(),
               12);
    l.Escrever(QStringLiteral("FATURAS CANCELADAS"), 14);
    const QString regua(127, u'=');
    l.Escrever(regua);
    l.Escrever(campo(QStringLiteral("Fat."), 15) + campo(QStringLiteral("Venc."), 20) + campo(QStringLiteral("Valor"), 20)
                   + campo(QStringLiteral("Cobranca"), 40),
               16);
    if (!parcelas.IsEmpty()) {
        double total = 0;
        for (parcelas.First(); !parcelas.Eof(); parcelas.Next()) {
            // Assigned and not added up: cprvt repeats on each instalment row of the same entry,
            // and a sum would count it once per instalment.
            total = parcelas[u"cprvt"].AsFloat();
            l.Escrever(campo(parcelas[u"cprpgcprcod"].AsString() + u'-' + parcelas[u"cprpgcod"].AsString(), 15)
                       + campo(data(parcelas[u"cprpgdvenc"].Value()), 20)
                       + campo(FormatFloat(QStringLiteral("#,##0.00"), parcelas[u"cprpgv"].AsFloat()), 20)
                       + campo(DescricaoTipoCobranca(parcelas[u"cprpgtccod"].AsInteger()).trimmed(),
                               40));
        }
        l.Escrever(regua);
        // The width of 15 is a minimum. The label takes 13 characters, so an amount of 8
        // characters makes 21 and is still printed whole.
        l.Escrever(campo(QStringLiteral("Valor Total: ") + FormatFloat(QStringLiteral("#,##0.00"), total), 15));
        l.Escrever(QString());
    }
    // The form feed ejects the page. It goes through Cru to avoid the margin and line ending that
    // Escrever adds.
    l.Cru(QByteArray(1, '\f'));
    return l.Texto();
}

// ---- the screen ---------------------------------------------------------------------------------------------------

TFormCancNF::TFormCancNF(QWidget* parent)
    : TFormBase(parent),
      QueryNF("select nf.*, opnfsta from nf join opnf on opnfcod = nfopnfcod where nfcod = :0"),
      QueryNFI("select nfi.*, prodes, uvedes from nfi join pro on procod = nfiprocod left join uve on uveprocod = "
               "procod and uvecod = nfiuvecod where nfinfcod = :0 order by nfiseq"),
      QueryNFILote("select nfilote.*, lotedes from nfilote join lote on lotecod = nfilotelotecod where nfilotenfcod = "
                   ":0 order by nfiloteprocod, nfilotelotecod"),
      DsNF(&QueryNF, false), DsNFI(&QueryNFI, false), DsNFILote(&QueryNFILote, false)
{
    DefinirAjuda(this, 0);
    QueryNF.Name = QStringLiteral("QueryNF");
    QueryNFI.Name = QStringLiteral("QueryNFI");
    QueryNFILote.Name = QStringLiteral("QueryNFILote");
    QueryNFI.DeclararDinheiro({"nfivl"});
    QueryNF.SetFieldDefs(DeclaracaoFormCancNF().Campos(QStringLiteral("nf")));
    QueryNF.AfterScroll = [this](TDataSet&) { QueryNFAfterScroll(); };
    QueryNFI.AfterScroll = [this](TDataSet&) { QueryNFIAfterScroll(); };
    Componentes.Construir(AreaCliente(), DeclaracaoFormCancNF(),
                          {{"nf", &DsNF}, {"nfi", &DsNFI}, {"nfilote", &DsNFILote}});
    connect(&DsNF, &TDataSource::stateChanged, this, [this] { DsNFStateChange(); });
    setWindowTitle(QStringLiteral("Cancelamento de Nota Fiscal"));
    // Needs the widgets that Construir has just created; starts the screen with no invoice chosen.
    HabilitarBotoes(false);
    TCompCtrl::Create(MemoObs);
    // The items take most of the height at first; the user drags the splitter for more batches.
    Componentes.Controle<QSplitter>(QStringLiteral("Splitter1"))->setSizes({300, 130});
    GroupBoxNFILotes->setVisible(false);
}

TFormCancNF::~TFormCancNF() = default;

int TFormCancNF::notaFiscal() const
{
    return QueryNF.Active() && !QueryNF.IsEmpty() ? QueryNF[u"nfcod"].AsInteger() : 0;
}

// Switches the screen between two states. With an invoice chosen, the user can cancel it and type
// the reason, but not search, print or use tbSair. Otherwise searching and leaving are open, and
// printing too if DBEdit8 shows text, as it can after a cancellation that left the invoice loaded.
void TFormCancNF::HabilitarBotoes(bool Escolhida)
{
    tbNovo->setEnabled(!Escolhida);
    tbCancelar->setEnabled(Escolhida);
    tbImprimir->setEnabled(!Escolhida && !DBEdit8->text().trimmed().isEmpty());
    tbSair->setEnabled(!Escolhida);
    MemoObs->setReadOnly(!Escolhida);
}

void TFormCancNF::DsNFStateChange()
{
    tbCancelar->setEnabled(QueryNF.Active() && !QueryNF.IsEmpty());
}

void TFormCancNF::tbNovoClick()
{
    // Lists up to 50 invoices of the company that are not cancelled, latest issue date first. The
    // typed pattern is matched against nfcod, not against the invoice number nfnum.
    const QString sql =
        QStringLiteral("select nfcod,nfnum,nfserie,nfparcod,nfpvcod as Pedido, cast(pardes as varchar(254)) as "
                       "Descrição, cast(to_char(nfvl,'99999999.99') as varchar(254)) as nfvl, nfdtemi,nfopnfcod as "
                       "Operacao,opnfdes as Operação from nf join opnf on nfsta <> 'EX' and opnfsta = 'G' and "
                       "nfempparcod = ")
        + QString::number(Sessao().Empresa)
        + QStringLiteral(" and nfopnfcod = opnfcod and nftipoemissao = 'P' and (opnfesp <> 'CF') and nfserie <> "
                         "'ECF' join par on nfparcod = parcod where cast(nfcod as varchar(254)) like :0 group by "
                         "nfcod,nfnum,nfserie,nfparcod,nfempparcod,pardes,nfvl,nfdtemi,nfopnfcod,opnfdes order by "
                         "nfdtemi desc ,nfnum desc ,nfserie,nfparcod,nfdtemi limit 50");
    if (!MostrarPesquisaDataSource(TConsultaBusca(sql), &DsNF, nullptr, false) || notaFiscal() <= 0)
        return;
    // Comes after the row is loaded, and unlocks MemoObs for the reason of this cancellation; the
    // text of an earlier one is then cleared.
    HabilitarBotoes(true);
    MemoObs->clear();
}

void TFormCancNF::QueryNFAfterScroll()
{
    const int nota = notaFiscal();
    QueryNFILote.Close();
    QueryNFI.Close();
    if (nota > 0) {
        // The batches open before the items, so that they are already active when the item scroll
        // handler filters them.
        QueryNFILote.Open(nota);
        QueryNFI.Open(nota);
    } else {
        // With no invoice there is no item to scroll to, so the handler is called directly to hide
        // the batch group.
        QueryNFIAfterScroll();
    }
    // The partner's name, also for an invoice without items or order.
    EditCliDes->setText(nota > 0 ? AbrirConsultaValor(QStringLiteral("select pardes from nf join par on parcod = "
                                                                    "nfparcod where nfcod = :0"),
                                                      nota)
                                       .toString()
                                 : QString());
    EditOpNFDes->setText(nota > 0 ? DescricaoOperacaoNota(QueryNF[u"nfopnfcod"].AsInteger()) : QString());
}

void TFormCancNF::QueryNFIAfterScroll()
{
    const bool item = QueryNFI.Active() && !QueryNFI.IsEmpty();
    const int produto = item ? QueryNFI[u"nfiprocod"].AsInteger() : 0;
    const int embalagem = item ? QueryNFI[u"nfiuvecod"].AsInteger() : 0;
    if (QueryNFILote.Active() && produto > 0 && embalagem > 0) {
        // Narrows the rows already open instead of running the query again. Product 10 in
        // packaging 2 gives "nfiloteprocod = 10 and nfiloteuvecod = 2".
        QueryNFILote.SetFilter(QStringLiteral("nfiloteprocod = ") + QString::number(produto)
                               + QStringLiteral(" and nfiloteuvecod = ") + QString::number(embalagem));
        QueryNFILote.SetFiltered(true);
    }
    // Tested after the filter is set, so the group shows when the rows that remain include at
    // least one batch.
    GroupBoxNFILotes->setVisible(QueryNFILote.Active() && !QueryNFILote.IsEmpty());
}

void TFormCancNF::tbCancelarClick()
{
    if (MostrarMensagem(QStringLiteral("Deseja realmente cancelar esta nota fiscal?"), tmConfirmacao) != mrYes)
        return;
    try {
        // Throws when the reason is blank, before a manager is created or anything is cancelled.
        Validar::MemoPreenchido(MemoObs, QStringLiteral("Informe o motivo do cancelamento."));
        const QString motivo = Panel5->text() + QStringLiteral(" - ") + MemoObs->toPlainText();
        const int nota = notaFiscal();
        // The operation's status picks the class: 'G' gets the base manager and other values the
        // electronic one. Both are held through the base type, so the steps below are the same for
        // either.
        std::unique_ptr<TGerenteCancelamentoNotaFiscal> gerente =
            QueryNF[u"opnfsta"].AsString().trimmed() == QLatin1String("G")
                ? TGerenteCancelamentoNotaFiscal::Criar(nota, motivo)
                : TGerenteCancelamentoNotaFiscal::Criar<TGerenteCancelamentoNotaFiscalEletronica>(nota, motivo);
        gerente->Validar();
        gerente->Cancelar();
        // Asked after the cancellation is done: answering no leaves the invoice cancelled and just
        // keeps the order from being released for invoicing.
        if (gerente->PodeDisponibilizarPedido()
            && MostrarMensagem(QStringLiteral("Deseja disponibilizar esse pedido para novo faturamento?"), tmConfirmacao)
                   == mrYes) {
            gerente->DisponibilizarPedido();
            MostrarMensagem(gerente->Mensagem(), tmInformacao);
        }
        MostrarMensagem(QStringLiteral("Nota Fiscal Cancelada com sucesso"), tmInformacao);
        // Also disables tbCancelar, which FormClose reads as a sign of unfinished work, so leaving
        // after a success asks nothing.
        HabilitarBotoes(false);
    } catch (const TExcecaoEdit& e) {
        // Handled ahead of the general case so that the exception presents its own field error.
        e.Mostrar();
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

void TFormCancNF::tbImprimirClick()
{
    // An invalid result means that no printer was chosen. Otherwise position 0 of the list holds
    // the port and position 3 the number of copies.
    const QVariant escolha = MostrarEscolhaImpressora(QString());
    if (!escolha.isValid())
        return;
    const QString porta = escolha.toList().value(0).toString();
    const int copias = escolha.toList().value(3).toInt();
    QByteArray texto;
    {
        const TAguarde aguarde(1);
        // The status is read afresh, because QueryNF may have been loaded before the cancellation
        // and still hold the old one. Unless it is 'EX', texto stays empty and the message below
        // is shown.
        const QString status =
            AbrirConsultaValor(QStringLiteral("select nfsta from nf where nfnum=:0 and nfserie=:1 and nfparcod=:2 and "
                                              "nfempparcod=:3"),
                               QVariantList{QueryNF[u"nfnum"].Value(), QueryNF[u"nfserie"].Value(),
                                            QueryNF[u"nfparcod"].Value(), QueryNF[u"nfempparcod"].Value()})
                .toString()
                .trimmed();
        if (status == QLatin1String("EX"))
            texto = ComprovanteCancelamentoNF(notaFiscal());
    }
    if (texto.isEmpty()) {
        MostrarMensagem(QStringLiteral("Não existe nada a ser impresso."), tmInformacao);
        return;
    }
    ImprimirTextoEscolhido(porta, texto, QStringLiteral("CancelamentoNF.txt"), copias);
}

void TFormCancNF::tbSairClick()
{
    close();
}

void TFormCancNF::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_Escape) {
        Key = 0;
        if (notaFiscal() <= 0) {
            close();
            return;
        }
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) != mrYes)
            return;
        QueryNF.Close();
        QueryNFI.Close();
        // Called by hand after the closes: it also closes the batches and blanks the partner and
        // operation names, which are set by code.
        QueryNFAfterScroll();
        HabilitarBotoes(false);
        return;
    }
    TFormBase::FormKeyDown(Key, Shift);
}

void TFormCancNF::FormClose(TCloseAction& Action)
{
    // An enabled tbCancelar stands for an invoice chosen and not yet cancelled. mrCancel keeps the
    // window and its data by returning before the queries close; the other answers go on to close,
    // with mrYes running the normal cancellation first, including its own confirmation.
    if (tbCancelar->isEnabled()) {
        switch (MostrarMensagem(QStringLiteral("Deseja cancelar a nota antes de sair?"), tmConfirmaGravacao)) {
        case mrCancel:
            Action = TCloseAction::caNone;
            return;
        case mrYes:
            tbCancelarClick();
            break;
        default:
            break;
        }
    }
    QueryNF.Close();
    QueryNFI.Close();
    TFormBase::FormClose(Action);
}

} // namespace tavoren
