/*
 * Runs the screen that moves money from one cash desk to another, holding the input in plain edits
 * until it is saved. tbNovoClick opens the editing state through mudarEstado, the lookups fill
 * names and proposals, and Gravar copies the edits into a TTransferenciaCaixa for the service. Two
 * flags steer the rest: m_editando tells whether there is input to lose, and m_cheque whether the
 * chosen collection type is a cheque. A successful save or a confirmed cancel goes back through
 * mudarEstado, which empties the edits.
 */
#include "UnFormTransfCaixa.h"

#include "finance/services/UnTransferenciaCaixa.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/search/UnCriadorLookup.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"

#include <QPalette>
#include <QRegularExpression>

namespace tavoren {

namespace {

// Drops whatever is not a digit and then keeps the first Maximo digits: "12.345-67" with 6 gives
// "123456". Text without digits gives an empty string.
QString Digitos(const QString& Texto, int Maximo)
{
    QString d = Texto;
    d.remove(QRegularExpression(QStringLiteral("\\D")));
    return d.left(Maximo);
}

} // namespace

TFormTransfCaixa::TFormTransfCaixa(QWidget* parent)
    : TFormBase(parent)
{
    // "Ajuda" opens the cash context; F1 the general help.
    DefinirAjudaBotao(this, 63);
    DefinirAjudaF1(this, 0);
    // Has to be set before Construir runs. The lookups of this screen are created by hand below,
    // with buttons fetched by name.
    Componentes.LigarLookups = false;
    Componentes.Construir(AreaCliente(), DeclaracaoFormTransfCaixa());
    setWindowTitle(QStringLiteral("Transferência entre Caixas"));
    DTPConcDeb = Componentes.Controle<QDateEdit>(QStringLiteral("DTPConcDeb"));
    DTPConcCred = Componentes.Controle<QDateEdit>(QStringLiteral("DTPConcCred"));
    const auto botao = [this](const char* nome) {
        return Componentes.Controle<QAbstractButton>(QString::fromLatin1(nome));
    };
    // The sending desk fills its name and its cheque data; the issuer is the company.
    new TCriadorLookup(EditCxOrigem, {EditCxOrigemDes, EditNumCheque, EditAgencia, EditCC}, botao("sbCxOrigem"),
                       Lookups::CaixaCheque);
    // An emptied description means no desk is chosen, so the issuer is emptied with it. Otherwise
    // the issuer is the name registered for the session's company.
    connect(EditCxOrigemDes, &QLineEdit::textChanged, this, [this](const QString& des) {
        m_chequeProposto = des.isEmpty() ? QString() : EditNumCheque->text();
        EditEmitente->setText(des.isEmpty() ? QString()
                                            : AbrirConsultaValor(QStringLiteral("select pardes from par where parcod=:0"),
                                                                 Sessao().Empresa)
                                                  .toString());
    });
    // A typed code takes any desk (the same desk is refused by the save); the button's own click
    // (sbCxDestinoClick) asks for the sending desk first and lists the others.
    m_cxDestino = new TCriadorLookup(EditCxDestino, {EditCxDestinoDes}, botao("sbCxDestino"), Lookups::Caixa);
    connect(EditCxDestinoDes, &QLineEdit::textChanged, this, [this](const QString& des) {
        // Only empty observations are filled, so text the user typed is kept. For the same reason
        // a proposal already made is not rewritten when another desk is chosen.
        if (des.isEmpty())
            return;
        if (EditObsEnvio->text().isEmpty())
            EditObsEnvio->setText(QStringLiteral("Deb.Transf-Cx.Dest:") + EditCxDestino->text());
        if (EditObsDestino->text().isEmpty())
            EditObsDestino->setText(QStringLiteral("Cred.Transf-Cx.Orig:") + EditCxOrigem->text());
    });
    new TCriadorLookup(EditContaDebCod, {EditContaDebDes}, botao("sbContaDeb"), Lookups::ContaDebitoTransferencia);
    new TCriadorLookup(EditContaCredCod, {EditContaCredDes}, botao("sbContaCred"), Lookups::ContaCreditoTransferencia);
    new TCriadorLookup(EditTC, {EditTCDes}, botao("sbTC"), Lookups::TipoCobrancaTransferencia);
    // Hangs on the description and not on the code, so the cheque test runs once the lookup has
    // found or cleared the type.
    connect(EditTCDes, &QLineEdit::textChanged, this, [this] { aplicarCheque(); });
    // Comes last because it touches the buttons, edits and date pickers built above.
    mudarEstado(false);
}

void TFormTransfCaixa::mudarEstado(bool editando)
{
    // The flag is set first, since aplicarCheque at the end of this method reads it.
    m_editando = editando;
    tbNovo->setEnabled(!editando);
    tbGravar->setEnabled(editando);
    if (!editando) {
        // The search also finds the line edit that Qt keeps inside each QDateEdit. Those are
        // skipped, as clearing them would blank the date shown.
        for (QLineEdit* e : AreaCliente()->findChildren<QLineEdit*>())
            if (!e->parent() || !qobject_cast<QDateEdit*>(e->parentWidget()))
                e->clear();
        m_chequeProposto.clear();
    }
    // Reaches only the components marked "edicao". The four cheque edits carry no such mark and
    // are left to aplicarCheque.
    Componentes.Habilitar(QStringLiteral("edicao"), editando);
    aplicarCheque();
}

void TFormTransfCaixa::aplicarCheque()
{
    // The tests run from left to right, so the service is asked only while editing and with a code
    // above zero. The result is kept because Gravar uses it too.
    m_cheque = m_editando && EditTC->text().toInt() > 0 && CobrancaCheque(dbkuo(), EditTC->text().toInt());
    for (QLineEdit* e : {EditNumCheque, EditAgencia, EditCC, EditEmitente}) {
        e->setReadOnly(!m_cheque);
        QPalette pal = e->palette();
        pal.setColor(QPalette::Base, m_cheque ? palette().color(QPalette::Base) : palette().color(QPalette::Window));
        e->setPalette(pal);
    }
}

void TFormTransfCaixa::tbNovoClick()
{
    if (m_editando)
        return;
    mudarEstado(true);
    // Proposes the lowest-coded type that meets both conditions. If there is none, the field stays
    // empty for the user to fill.
    const QVariantList tc =
        AbrirConsultaValor(QStringLiteral("select tccod,tcdes from tc where tctransf='S' and tctdoc='DH' "
                                          "order by tccod limit 1"))
            .toList();
    if (tc.value(0).toInt() > 0) {
        // The code goes in before the description, because the change of description runs
        // aplicarCheque, which reads the code.
        EditTC->setText(tc.value(0).toString());
        EditTCDes->setText(tc.value(1).toString());
    }
    // Both dates start from the server's date, so a wrong clock on the workstation does not
    // matter.
    const QDate hoje = ObterDataHoraServidor().date();
    DTPConcDeb->setDate(hoje);
    DTPConcCred->setDate(hoje);
    aplicarCheque();
    EditCxOrigem->setFocus();
}

void TFormTransfCaixa::sbCxDestinoClick()
{
    // Leaving the code edit clicks the button too: a typed code is checked as any other.
    QAbstractButton* sb = Componentes.Controle<QAbstractButton>(QStringLiteral("sbCxDestino"));
    // A property that was never set converts to a null pointer, which differs from the edit, so
    // the click then counts as the button's own.
    if (sb->property("RemetenteLookup").value<QObject*>() == EditCxDestino) {
        m_cxDestino->Pesquisar(EditCxDestino);
        return;
    }
    if (EditCxOrigem->text().toInt() <= 0) {
        MostrarMensagem(QStringLiteral("Informe de qual caixa saíra a transferência."), tmAdvertencia);
        EditCxOrigem->setFocus();
        return;
    }
    MostrarPesquisaControles({EditCxDestino}, {EditCxDestinoDes},
                             Lookups::CaixaDestinoTransferencia.Listagem({EditCxOrigem->text().toInt()}), true, true,
                             true);
}

// Returns false when idle, refused or failed, and in the last two cases the screen stays in
// editing. FormClose depends on this: it looks at m_editando after the call and not at the result.
bool TFormTransfCaixa::Gravar()
{
    if (!m_editando)
        return false;
    if (EditValor->text().trimmed().isEmpty())
        EditValor->setText(QStringLiteral("0,00"));
    TTransferenciaCaixa t;
    t.Empresa = Sessao().Empresa;
    t.Usuario = Sessao().Usuario;
    // toInt gives 0 for blank or non-numeric text, so a missing desk or account reaches the
    // service as 0.
    t.CaixaOrigem = EditCxOrigem->text().toInt();
    t.CaixaDestino = EditCxDestino->text().toInt();
    t.ContaDebito = EditContaDebCod->text().toInt();
    t.ContaCredito = EditContaCredCod->text().toInt();
    t.ConciliacaoDebito = DTPConcDeb->date();
    t.ConciliacaoCredito = DTPConcCred->date();
    t.ObservacaoDebito = EditObsEnvio->text();
    t.ObservacaoCredito = EditObsDestino->text();
    // A value that is no amount is none: refused as "Informe o valor.".
    t.Valor = TDecimal::DeTextoDigitado(EditValor->text()).value_or(TDecimal());
    t.PorCheque = m_cheque;
    if (m_cheque) {
        // With at most six digits the number always fits an int; a blank one becomes 0.
        const QString numero = Digitos(EditNumCheque->text(), 6);
        t.NumeroCheque = numero.toInt();
        // Compared as numbers, so a proposed "000123" and a typed "123" are the same cheque. The
        // test for an empty proposal is needed because both sides would otherwise be 0 when
        // nothing was proposed or typed.
        t.NumeroProposto = !m_chequeProposto.isEmpty() && numero.toInt() == m_chequeProposto.toInt();
        t.Emitente = EditEmitente->text().left(40);
    }
    try {
        // A refusal has its own handler because it names the field at fault, which is turned into
        // the edit or date that gets the focus. Other errors name no field and leave the focus
        // alone.
        TransferirEntreCaixas(dbkuo(), t);
    } catch (const TRecusaTransferenciaCaixa& r) {
        using R = TRecusaTransferenciaCaixa;
        QWidget* foco = nullptr;
        switch (r.Campo) {
        case R::CaixaOrigem: foco = EditCxOrigem; break;
        case R::DataOrigem: foco = DTPConcDeb; break;
        case R::CaixaDestino: foco = EditCxDestino; break;
        case R::DataDestino: foco = DTPConcCred; break;
        case R::ContaCredito: foco = EditContaCredCod; break;
        case R::ContaDebito: foco = EditContaDebCod; break;
        case R::Valor: foco = EditValor; break;
        case R::Cheque: foco = EditNumCheque; break;
        }
        MostrarMensagem(QString::fromUtf8(r.what()), tmAdvertencia);
        if (foco)
            foco->setFocus();
        return false;
    } catch (const std::exception& e) {
        // Nothing was written: what was typed stays, to be corrected or saved again.
        MostrarMensagem(QStringLiteral("Não foi possível gravar a transferência.\r\n") + QString::fromUtf8(e.what()),
                        tmAdvertencia);
        return false;
    }
    mudarEstado(false);
    return true;
}

void TFormTransfCaixa::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_Escape) {
        // The key is cleared and the base handler not called, so Escape does nothing beyond this.
        // While editing it only drops the input after a yes; the window stays open, and a second
        // Escape closes it.
        Key = 0;
        if (!m_editando)
            close();
        else if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes)
            mudarEstado(false);
        return;
    }
    TFormBase::FormKeyDown(Key, Shift);
}

void TFormTransfCaixa::FormClose(TCloseAction& Action)
{
    if (m_editando) {
        const int resposta =
            MostrarMensagem(QStringLiteral("Deseja salvar alterações antes de sair?"), tmConfirmaGravacao);
        if (resposta == mrYes)
            Gravar();
        else if (resposta == mrNo)
            mudarEstado(false);
        // Still editing means that the save was refused or failed, or that the question was
        // answered with neither yes nor no. The close is then called off so the input is not lost.
        if (m_editando) {
            Action = TCloseAction::caNone;
            return;
        }
    }
    TFormBase::FormClose(Action);
}

} // namespace tavoren
