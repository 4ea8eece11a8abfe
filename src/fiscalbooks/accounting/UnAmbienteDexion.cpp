/*
 * Connects the screen's controls to two file generators and one report. The constructor builds the
 * controls, sets their defaults and loads the remembered inputs; after that each button handler
 * reads the controls afresh when clicked. The book file takes its inputs through Parametros and
 * runs inside the base form's GerarNaTela, while the postings file is run here with its own wait
 * window and error message. Both share the folder in EditLocal but treat an empty one differently.
 */
#include "UnAmbienteDexion.h"
#include "fiscalbooks/electronicbook/UnBaseLivroFiscal.h"
#include "UnFormProSoft.h"

#include "framework/data/Database.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnRegistroWindows.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/FormAguarde.h"
#include "framework/widgets/MotivoSemDigitacao.h"
#include "reports/UnRelatorioJasper.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>

#include <algorithm>

namespace tavoren {

TFormAmbienteDexion::TFormAmbienteDexion(QWidget* parent) : TFormBaseLivroFiscal(parent)
{
    setObjectName(QStringLiteral("FormAmbienteDexion"));
    // Has to come first: the lines below use the member pointers and look controls up by object
    // name, and both need the controls to exist.
    Componentes.Construir(AreaCliente(), DeclaracaoFormAmbienteDexion(), {});
    setWindowTitle(QStringLiteral("Ambiente Dexion"));
    Preparar();
    EditCodModeloNFDev->setVisible(false);
    if (QWidget* rotulo = findChild<QWidget*>(QStringLiteral("Label_EditCodModeloNFDev")))
        rotulo->setVisible(false);
    // The sales always count.
    CheckVendas->setChecked(true);
    CheckVendas->setEnabled(false);
    for (QCheckBox* c : {CheckCompras, CheckEntradas, CheckSaidas})
        c->setChecked(true);
    if (QAbstractButton* visualizacao = findChild<QAbstractButton*>(QStringLiteral("rgFormato_0")))
        visualizacao->setChecked(true);
    const QDate hoje = ObterDataHoraServidor().date();
    Dti->setDate(hoje);
    Dtf->setDate(hoje);
    LerEntradas();
    // Copies the book period that LerEntradas has just set, so these two lines must stay after
    // that call.
    dtExpDe->setDate(Dtinicio->date());
    dtExpAte->setDate(Dtfim->date());
    Memo2->setReadOnly(true);
    MarcarSomenteExibicao(Memo2);
    if (QAbstractButton* centro = findChild<QAbstractButton*>(QStringLiteral("rgExporta_0")))
        centro->setChecked(true);
}

void TFormAmbienteDexion::LerEntradas()
{
    TRegistroWindows r;
    Dtinicio->setDate(r.LerData(QStringLiteral("DtiSintegra"), QString()).date());
    Dtfim->setDate(r.LerData(QStringLiteral("DtfSintegra"), QString()).date());
    EditEspecie->setText(r.LerTexto(QStringLiteral("EspSintegra")));
    const int indice = r.LerInteiro(QStringLiteral("FinSintegra"));
    // Only a stored 1 selects the second entry; any other value falls back to the first, so a
    // stray number cannot leave the combo without a choice. Parametros maps the same index to "01"
    // or "00".
    ComboFinalidade->setCurrentIndex(indice == 1 ? 1 : 0);
    const QString modelo = r.LerTexto(QStringLiteral("ModNFSintegra"));
    EditCodModeloNF->setText(modelo.isEmpty() ? QStringLiteral("55") : modelo);
    const QString devolucao = r.LerTexto(QStringLiteral("ModNFdevSintegra"));
    EditCodModeloNFDev->setText(devolucao.isEmpty() ? QStringLiteral("55") : devolucao);
    EditLocal->setText(r.LerTexto(QStringLiteral("DirSintegra")));
}

TResultadoLancamentosDexion TFormAmbienteDexion::bbGerarClick()
{
    if (dtExpDe->date() > dtExpAte->date()) {
        MostrarMensagem(QStringLiteral("A data inicial é maior que a data final."), tmAdvertencia);
        return {};
    }
    bool numero = false;
    // An empty or non-numeric company box leaves numero false, and company 0 is passed. This box
    // serves the postings only; the book file and the report take the session's company.
    const int empresa = EditEmp->text().trimmed().toInt(&numero);
    TParametrosLancamentosDexion p{dtExpDe->date(), dtExpAte->date(), numero ? empresa : 0,
                                   EditLocal->text().isEmpty() ? QDir::currentPath() : EditLocal->text()};
    TResultadoLancamentosDexion r;
    try {
        // The wait window lives only in this block, so it is gone before any message below or in
        // the catch is shown.
        TAguarde aguarde(2);
        QProgressBar* barra = FormAguarde() ? FormAguarde()->Animate1 : nullptr;
        r = GerarLancamentosDexion(dbkuo(), p, [&](int feitos, int total) {
            // Redraws at multiples of 500 and at the end: with a total of 1230, at 500, 1000 and
            // 1230. The other calls return at once, which keeps a long run from being slowed by
            // the screen.
            if (!barra || (feitos % 500 && feitos != total))
                return;
            barra->setRange(0, total);
            barra->setValue(feitos);
            // Lets the bar repaint during the run while holding back clicks and keys, so the user
            // cannot start another action halfway through.
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return {};
    }
    // An empty path is the generator's sign that nothing was written. Memo2 then keeps its earlier
    // text, as it does after a refused period or an error.
    if (r.Arquivo.isEmpty()) {
        MostrarMensagem(QStringLiteral("Nenhum lançamento em aberto emitido no período."), tmInformacao);
        return r;
    }
    Memo2->setPlainText(r.Validacao.join(QLatin1Char('\n')));
    MostrarMensagem(QStringLiteral("Arquivo exportado com sucesso em: ") + r.Arquivo, tmInformacao);
    return r;
}

TParametrosLivroDexion TFormAmbienteDexion::Parametros() const
{
    TParametrosLivroDexion p;
    p.Empresa = Sessao().Empresa;
    p.Inicio = Dtinicio->date();
    p.Fim = Dtfim->date();
    p.Finalidade = ComboFinalidade->currentIndex() == 1 ? QStringLiteral("01") : QStringLiteral("00");
    // Index 1 gives 'E' and 2 gives 'S'; any other, including -1 for no selection, gives the null
    // character, which means both.
    p.Natureza = cbOpnfNat->currentIndex() == 1 ? u'E' : cbOpnfNat->currentIndex() == 2 ? u'S' : QChar();
    p.Compras = CheckCompras->isChecked();
    p.OutrasEntradas = CheckEntradas->isChecked();
    p.OutrasSaidas = CheckSaidas->isChecked();
    p.Pasta = EditLocal->text();
    // Dots are removed as thousands separators before parsing, so "1.234,56" is parsed as
    // "1234,56" and a dot cannot serve as the decimal mark. Text that does not parse counts as 0.
    p.OutrosCreditos = StrToFloatDef(Edit06->text().trimmed().remove(u'.'), 0);
    p.SaldoCredorAnterior = StrToFloatDef(Edit09->text().trimmed().remove(u'.'), 0);
    // The software house of register 0125: the installation's, the electronic fiscal book's settings.
    p.SoftwareHouse = LerSoftwareHouseLivro();
    return p;
}

void TFormAmbienteDexion::tbGerarClick()
{
    const TParametrosLivroDexion p = Parametros();
    if (p.Fim < p.Inicio) {
        MostrarMensagem(QStringLiteral("A data inicial deve ser anterior ou igual a data final."), tmAdvertencia);
        return;
    }
    // The empty test is needed beside exists(): QDir takes an empty path as the current directory,
    // which would pass. bbGerarClick, in contrast, accepts an empty folder and uses the current
    // directory.
    if (p.Pasta.trimmed().isEmpty() || !QDir(p.Pasta).exists()) {
        MostrarMensagem(QStringLiteral("Local Inexistente.\r\n\"%1\"").arg(p.Pasta), tmAdvertencia);
        return;
    }
    // Disabled for the length of the run so that a second click cannot start another generation
    // over the first.
    tbGerar->setEnabled(false);
    // The callback holds p by reference, so it may be called only while this method is running. It
    // works on the inputs as read at the click, not on later edits.
    GerarNaTela([&p](const TEventosLivroEletronico& ev) { return GerarArquivoDexion(dbkuo(), p, ev); });
    tbGerar->setEnabled(true);
}

void TFormAmbienteDexion::bbImprimirClick()
{
    TRelatorioVisualizador r(QStringLiteral("tv_extrato_caixa_dexion"));
    // Qt turns the missing time into midnight, so both parameters, the end date included, carry
    // 00:00.
    r.AdicionarParametroData(QStringLiteral("P_DTDE"), false, QDateTime(Dti->date(), QTime()));
    r.AdicionarParametroData(QStringLiteral("P_DTATE"), false, QDateTime(Dtf->date(), QTime()));
    r.AdicionarParametroInteiro(QStringLiteral("P_EMP"), Sessao().Empresa);
    // A missing property reads as 0 and an empty selection of -1 is raised to 0, so the report
    // runs in the first format when none is chosen.
    const int formato =
        std::clamp(Componentes.Controle<QWidget>(QStringLiteral("rgFormato"))->property("ItemIndex").toInt(), 0, 2);
    r.Executar(formato);
}

void InstalarTelaAmbienteDexion()
{
    // Screens are created by class name through these factories, so the string must match the name
    // used to open the screen. Each call makes a new form.
    RegistrarClasseTela(QStringLiteral("TFormAmbienteDexion"), [] { return new TFormAmbienteDexion; });
    RegistrarClasseTela(QStringLiteral("TFormProSoft"), [] { return new TFormProSoft; });
}

} // namespace tavoren
