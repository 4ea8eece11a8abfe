/*
 * Drives the screen that generates a company's ROI file and sends chosen text files by FTP. The
 * constructor builds the controls and loads the last choices, and the destructor stores them
 * again. Generating checks the dates, the finality, the folder and the note ranges, copies the
 * controls into a TOpcoesROI and hands it to the free function GerarArquivoROI, whose exceptions
 * become a message. Sending is a separate step on the rows selected in the folder's list, so it
 * can take files of earlier generations too. The folder box ties both halves together: a change in
 * it refills the list.
 */
#include "UnFormROI.h"
#include "fiscalbooks/ResumoArquivoFiscal.h"

#include "framework/data/Database.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnRegistroWindows.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/routines/EventosFaixas.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/FormAguarde.h"
#include "framework/widgets/MotivoSemDigitacao.h"
#include "platform/ClienteFTP.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace tavoren {

using namespace Qt::Literals::StringLiterals;

TFormROI::TFormROI(QWidget* parent) : TFormBase(parent)
{
    setObjectName(u"FormROI"_s);
    // Construir has to come first: the control pointers are null until the declaration binds them.
    Componentes.Construir(AreaCliente(), DeclaracaoFormROI(), {});
    setWindowTitle(u"Gerar Arquivos ROI"_s);
    EditSenha->setEchoMode(QLineEdit::Password);
    EditLocal->setFocusPolicy(Qt::NoFocus);
    // The number ranges take digits, '-', ';', '?' and blanks; any other key is refused saying so.
    DefinirTeclasAceitas(EditNum, u"números e faixas separadas por \";\" (?-4; 6; 12-20; 25-?)"_s);
    TEventosControle::De(EditNum)->OnKeyPress = [](QWidget*, QChar& k) { FiltrarTeclaFaixas(k); };
    connect(EditLocal, &QLineEdit::textChanged, this, [this] { EditLocalChange(); });
    // EditLocal is left out of the highlighted fields because it takes no focus.
    for (QWidget* w : std::initializer_list<QWidget*>{Dtinicio, Dtfim, ComboFinalidade, EditCodModeloNF,
                                                      EditCodModeloNFDev, EditNum, ComboCond, EditSerie, EditIP,
                                                      EditUsuario, EditSenha}) {
        TEventosControle* ev = TEventosControle::De(w);
        ev->OnEnter = [](QWidget* c) { DestacarCorCampo(c); };
        ev->OnExit = [](QWidget* c) { RestaurarCorCampo(c); };
    }
    LerConfiguracao();
}

// This body runs before QWidget deletes the child controls, so their values can still be read
// here.
TFormROI::~TFormROI()
{
    // The last choices are kept whatever happened; the password never.
    GravarConfiguracao();
}

void TFormROI::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this);
}

void TFormROI::LerConfiguracao()
{
    TRegistroWindows r;
    const QDateTime inicio = r.LerData(u"DtiROI"_s, {});
    Dtinicio->setDate(inicio.date());
    // With no final date stored, the range starts as the single initial day.
    Dtfim->setDate(r.LerTexto(u"DtfROI"_s).isEmpty() ? inicio.date() : r.LerData(u"DtfROI"_s, {}).date());
    // A first run chooses no finality: the generation asks for one.
    const int fin = r.LerTexto(u"FinROI"_s).isEmpty() ? -1 : r.LerInteiro(u"FinROI"_s);
    // A stored position outside the combo's items counts as no choice.
    ComboFinalidade->setCurrentIndex(fin >= 0 && fin < ComboFinalidade->count() ? fin : -1);
    const QString modelo = r.LerTexto(u"ModNFROI"_s), modeloDev = r.LerTexto(u"ModNFdevROI"_s);
    EditCodModeloNF->setText(modelo.isEmpty() ? u"01"_s : modelo);
    EditCodModeloNFDev->setText(modeloDev.isEmpty() ? u"01"_s : modeloDev);
    Check75->setChecked(r.LerInteiro(u"Tipo75ROI"_s) != 0);
    CheckItemTARE->setChecked(r.LerInteiro(u"ItemNFROI"_s) != 0);
    EditLocal->setText(r.LerTexto(u"DirROI"_s));
    EditIP->setText(r.LerTexto(u"IPROI"_s));
    EditUsuario->setText(r.LerTexto(u"UsuarioROI"_s));
    EditSenha->clear();
    // Called directly because setText signals only a changed text: an empty stored folder would
    // otherwise not pass through here.
    EditLocalChange();
}

void TFormROI::GravarConfiguracao()
{
    TRegistroWindows r;
    r.GravarReal(u"DtiROI"_s, TRegistroWindows::DataParaReal(QDateTime(Dtinicio->date(), QTime(0, 0))));
    r.GravarReal(u"DtfROI"_s, TRegistroWindows::DataParaReal(QDateTime(Dtfim->date(), QTime(0, 0))));
    // With no finality chosen, the value stored earlier stays as it was.
    if (ComboFinalidade->currentIndex() >= 0)
        r.GravarInteiro(u"FinROI"_s, ComboFinalidade->currentIndex());
    r.GravarTexto(u"ModNFROI"_s, EditCodModeloNF->text());
    r.GravarTexto(u"ModNFdevROI"_s, EditCodModeloNFDev->text());
    r.GravarInteiro(u"Tipo75ROI"_s, Check75->isChecked() ? 1 : 0);
    r.GravarInteiro(u"ItemNFROI"_s, CheckItemTARE->isChecked() ? 1 : 0);
    r.GravarTexto(u"DirROI"_s, EditLocal->text());
    r.GravarTexto(u"IPROI"_s, EditIP->text());
    r.GravarTexto(u"UsuarioROI"_s, EditUsuario->text());
}

void TFormROI::EditLocalChange()
{
    // Cleared before the folder is checked, so a missing folder shows an empty list and not the
    // previous folder's files.
    FileListBox1->clear();
    const QString pasta = EditLocal->text().trimmed();
    if (pasta.isEmpty() || !QDir(pasta).exists())
        return;
    FileListBox1->addItems(QDir(pasta).entryList({u"*.txt"_s}, QDir::Files, QDir::Name));
}

// An empty box is valid and gives no items. Otherwise the compacted text is put back in the box
// before it is checked, so the clerk sees exactly what was judged.
bool TFormROI::ValidarFaixasNF(QStringList& Itens)
{
    Itens.clear();
    if (EditNum->text().trimmed().isEmpty())
        return true;
    EditNum->setText(CompactarFormula(EditNum->text()));
    return ValidarFormula(EditNum->text(), Itens);
}

void TFormROI::tbGerarClick()
{
    if (Dtfim->date() < Dtinicio->date()) {
        MostrarMensagem(u"A data inicial deve ser anterior ou igual a data final."_s, tmAdvertencia);
        return;
    }
    // Asked in the order the clerk fills the screen: the finality above, the folder below it.
    if (ComboFinalidade->currentIndex() < 0) {
        MostrarMensagem(u"Informe a finalidade do arquivo."_s, tmAdvertencia);
        ComboFinalidade->setFocus();
        return;
    }
    if (EditLocal->text().trimmed().isEmpty() || !QDir(EditLocal->text()).exists()) {
        MostrarMensagem(u"Local Inexistente."_s, tmAdvertencia);
        return;
    }
    QStringList itens;
    if (!ValidarFaixasNF(itens))
        return;
    // The end is the last second of the final day, so equal dates still cover a whole day.
    GerarArquivoROI(QDateTime(Dtinicio->date(), QTime(0, 0)), QDateTime(Dtfim->date(), QTime(23, 59, 59)), itens);
    EditLocalChange();
}

void TFormROI::GerarArquivoROI(const QDateTime& Inicio, const QDateTime& Fim, const QStringList& Itens)
{
    TOpcoesROI o;
    o.Empresa = Sessao().Empresa;
    o.Inicio = Inicio;
    o.Fim = Fim;
    // The combo's position is passed, not its text, so the order of its items in DeclaracaoFormROI
    // matters. The same goes for ComboCond below, where position 1 is "Diferentes de".
    o.Finalidade = CodigoFinalidadeROI(ComboFinalidade->currentIndex());
    o.Modelo = EditCodModeloNF->text();
    o.ModeloDevolucao = EditCodModeloNFDev->text();
    o.Registro75 = Check75->isChecked();
    o.ItemTareProduto = CheckItemTARE->isChecked();
    o.Numeros = Itens;
    o.DiferentesDe = ComboCond->currentIndex() == 1;
    o.Serie = EditSerie->text();
    o.Pasta = EditLocal->text();
    QString caminho;
    try {
        // Scoped to the try block, so it is gone before either message opens.
        TAguarde aguarde(2);
        // Lets the screen repaint before the long work; user input stays out, so a second click
        // cannot start another generation in the middle of this one.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        TEventosROI ev;
        ev.Progresso = [](const QString&, int feitos) {
            // Repaints at counts 1, 201, 401 and so on, not at every record.
            if (feitos % 200 == 1)
                QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        };
        // The qualification is needed: inside the class the plain name finds the member function,
        // which hides the free one.
        caminho = tavoren::GerarArquivoROI(dbkuo(), o, ev);
    } catch (const std::exception& e) {
        MostrarMensagem(u"Ocorreu erro na geração do arquivo.\r\n"_s + QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    // Reached on success alone, so after a failure UltimoArquivo still gives the previous file.
    m_ultimo = caminho;
    MostrarMensagem(u"Arquivo gerado com sucesso em "_s + EditLocal->text() + u"\r\n"_s
                        + TextoResumoArquivoFiscal(ResumirArquivoRegistrosFixos(caminho)),
                    tmInformacao);
}

void TFormROI::ToolButton1Click()
{
    QStringList arquivos;
    const QString pasta = EditLocal->text();
    // The files are gathered in the list's name order, whatever order they were selected in.
    for (int i = 0; i < FileListBox1->count(); ++i)
        if (FileListBox1->item(i)->isSelected())
            arquivos << QDir(pasta).filePath(FileListBox1->item(i)->text());
    if (arquivos.isEmpty())
        return;
    TConexaoFTP c;
    // "host" or "host:port".
    QString host = EditIP->text().trimmed();
    // Exactly one colon, not in first place, is taken as a port separator: "host:2121" gives
    // "host" and 2121. A text with several colons or a "]", as in IPv6 addresses, stays whole, and
    // so does one whose port is not a number from 1 to 65535.
    if (const qsizetype p = host.lastIndexOf(u':'); p > 0 && !host.contains(u']') && host.count(u':') == 1) {
        bool ok = false;
        const int porta = host.mid(p + 1).toInt(&ok);
        if (ok && porta > 0 && porta < 65536) {
            c.Porta = porta;
            host = host.left(p);
        }
    }
    c.Host = host;
    c.Usuario = EditUsuario->text();
    c.Senha = EditSenha->text();
    {
        // These two settings have no control on the screen and GravarConfiguracao does not write
        // them; they are read anew at each sending.
        TRegistroWindows r;
        c.FTPS = r.LerInteiro(u"FTPSROI"_s) == 1;
        c.ArquivoCA = r.LerTexto(u"CAFTPROI"_s);
    }
    TEventosFTP ev;
    // Both handlers process events because the sending runs inside this click; without that the
    // labels would not repaint until it ended.
    ev.Enviando = [this](const QString& a) {
        Label10->setText(u"Enviando arquivo "_s + QFileInfo(a).fileName());
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    ev.Status = [this](const QString& s) {
        Label11->setText(s);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    try {
        EnviarArquivosFTP(c, arquivos, ev);
    } catch (const EErroFTP& e) {
        // The notice line keeps the failed file's name.
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    Label10->setText(u"Concluído."_s);
}

void TFormROI::bbLocalClick() { EscolherDiretorio(EditLocal); }

void TFormROI::tbSairClick() { close(); }

void InstalarTelaROI()
{
    // The screen is registered as a factory under its class name, so a form is constructed when
    // the factory is called and not here.
    RegistrarClasseTela(u"TFormROI"_s, [] { return new TFormROI; });
}

} // namespace tavoren
