/*
 * Drives the main menu from one table of items: each entry becomes an action, and a choice in the
 * menu bar or a name given to Executar leads to ExecutarItem. That method sends special items to
 * their own handlers and opens the other screens by class name, behind the stock-count gate. The
 * constructor registers the object as the current menu and as the executor of menu items, and the
 * destructor withdraws both. The last part writes a paged, fixed-width text worksheet of products
 * lacking a tax group.
 */
#include "UnMenuPrincipal.h"

#include "UnDMComp.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/data/DataSet.h"
#include "framework/data/Database.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/PastaPrograma.h"
#include "framework/data/Sessao.h"
#include "framework/dispatch/UnDespacho.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/routines/EventosExportacao.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QUrl>

#include <stdexcept>

namespace tavoren {

namespace {

// Order matters: CriarBarraMenu looks for a parent among the menus already made, so each group or
// submenu must stand before its children. The names serve as hash keys and must be unique. The
// table lives for the whole run, so pointers to its rows stay valid.
const TItemMenuPrincipal kItensMenuPrincipal[] = {
#include "MenuPrincipalItens.inc"
};

TMenuPrincipal*& Atual()
{
    static TMenuPrincipal* atual = nullptr;
    return atual;
}

// The outside programs the menu starts, named for the clerk: they are not part of Tavoren.
QString NomeProgramaExterno(const QString& item)
{
    // The words complete "programa %2" in the messages, as in "programa de exportação contábil".
    if (item == QLatin1String("venexportazerolt"))
        return QStringLiteral("de exportação para a força de vendas");
    if (item == QLatin1String("venfatimprbolLaser"))
        return QStringLiteral("de impressão de boletos a laser");
    if (item == QLatin1String("contexport"))
        return QStringLiteral("de exportação contábil");
    return QStringLiteral("externo");
}

// Starts an outside program of the program's folder with an argument vector. One this installation does not hold is
// named, with the file it would start, under the routine's caption.
void IniciarPrograma(const QString& arquivo, const QStringList& argumentos, const QString& legenda,
                     const QString& programa)
{
    const QString caminho = QDir(PastaPrograma()).filePath(arquivo);
    // An empty name is tested by itself, since the path would then be the program folder. An
    // absolute path in `arquivo` is kept by filePath as it is.
    if (arquivo.isEmpty() || !QFileInfo(caminho).isExecutable()) {
        MostrarMensagem(QStringLiteral("A rotina \"%1\" é feita pelo programa %2, que não faz parte do Tavoren e "
                                       "não está instalado: falta %3.")
                            .arg(legenda, programa, QDir::toNativeSeparators(caminho)),
                        tmInformacao);
        return;
    }
    // Started detached, the program goes on when Tavoren closes. False means only that the start
    // failed; how the program ends is not known here.
    if (!QProcess::startDetached(caminho, argumentos, PastaPrograma()))
        MostrarMensagem(QStringLiteral("O programa %1 (%2) não pôde ser iniciado.")
                            .arg(programa, QDir::toNativeSeparators(caminho)),
                        tmAdvertencia);
}

QStringList UsuarioSenhaBanco()
{
    const pg::ConnectionParams& p = dbkuo().Params();
    return {p.user, p.password};
}

} // namespace

TMenuPrincipal* MainMenu1()
{
    return Atual();
}

TMenuPrincipal::TMenuPrincipal(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("MainMenu1"));
    for (const TItemMenuPrincipal& item : kItensMenuPrincipal) {
        const QString nome = QString::fromLatin1(item.nome);
        auto* acao = new QAction(QString::fromUtf8(item.legenda), this);
        acao->setObjectName(nome);
        m_itens.insert(nome, acao);
        m_definicoes.insert(nome, &item);
        // The other kinds get no handler, so triggering them does nothing. Capturing `item` by
        // reference outlasts the loop because it refers to the static table.
        if (item.acao == TAcaoMenu::Tela || item.acao == TAcaoMenu::Especial)
            connect(acao, &QAction::triggered, this, [this, &item, acao] {
                // Chosen in the menu bar: the screen reads its rights for the item's key.
                try {
                    DefinirMenuAtual(ChaveItemMenu(QString::fromLatin1(item.nome), QString::fromLatin1(item.classe)));
                    ExecutarItem(item);
                } catch (const EAbort&) {
                } catch (const std::exception& e) {
                    // An exception must not leave a slot into Qt's event loop, so errors are
                    // reported here, while EAbort ends the action in silence.
                    TratarExcecaoAplicacao(acao, e);
                }
            });
    }
    // value() gives null for an unknown name, so the table must hold both "fechar" and "tribinv1".
    m_itens.value(QStringLiteral("fechar"))->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    // Reached only through the dispatcher.
    m_itens.value(QStringLiteral("tribinv1"))->setVisible(false);
    Atual() = this;
    // The lambda keeps `this`, hence the destructor has to take the executor back.
    DefinirExecutorItemMenu([this](const QString& nome) { return Executar(nome); });
}

TMenuPrincipal::~TMenuPrincipal()
{
    // When a newer menu has taken over, destroying the older one must leave the newer registration
    // alone.
    if (Atual() == this) {
        Atual() = nullptr;
        DefinirExecutorItemMenu({});
    }
}

bool TMenuPrincipal::Executar(const QString& nome)
{
    // True means that the name is known, not that a screen opened: an open stock count may have
    // stopped it, and groups do nothing. Unlike a click, this path neither sets the menu key nor
    // catches exceptions; they reach the caller.
    const TItemMenuPrincipal* item = m_definicoes.value(nome);
    if (!item)
        return false;
    if (item->acao == TAcaoMenu::Tela || item->acao == TAcaoMenu::Especial)
        ExecutarItem(*item);
    else if (item->acao == TAcaoMenu::Nenhuma)
        // A routine of the menu panel whose handler is not built yet.
        MostrarMensagem(MensagemTelaNaoConstruida(QString::fromUtf8(item->legenda)), tmInformacao);
    return true;
}

const TItemMenuPrincipal* ItemMenuPrincipal(const QString& nome)
{
    for (const TItemMenuPrincipal& item : kItensMenuPrincipal)
        if (nome == QLatin1String(item.nome))
            return &item;
    return nullptr;
}

QMenuBar* TMenuPrincipal::CriarBarraMenu(QWidget* pai) const
{
    auto* barra = new QMenuBar(pai);
    barra->setObjectName(QStringLiteral("MainMenu1"));
    QHash<QString, QMenu*> menus;
    for (const TItemMenuPrincipal& item : kItensMenuPrincipal) {
        const QString nome = QString::fromLatin1(item.nome);
        // The actions stay owned by this object and are shared by each bar made here, so hiding or
        // disabling one shows in all of them. A menu takes only the caption from its action.
        QAction* acao = m_itens.value(nome);
        if (item.acao == TAcaoMenu::Grupo) {
            QMenu* menu = barra->addMenu(acao->text());
            menu->setObjectName(nome);
            menus.insert(nome, menu);
        } else if (item.acao == TAcaoMenu::Submenu) {
            QMenu* pai2 = menus.value(QString::fromLatin1(item.pai));
            QMenu* menu = pai2->addMenu(acao->text());
            menu->setObjectName(nome);
            menus.insert(nome, menu);
        } else {
            menus.value(QString::fromLatin1(item.pai))->addAction(acao);
        }
    }
    return barra;
}

bool TMenuPrincipal::ContagemEstoqueAberta(TPortao portao)
{
    if (portao == TPortao::Nenhum)
        return false;
    // QualquerContagem asks with false, the other gates with true. A true result tells the caller
    // to stop, the user having been told. Aviso blocks like the rest and differs only in the kind
    // of message.
    if (!InventarioAberto(portao != TPortao::QualquerContagem))
        return false;
    MostrarMensagem(QString::fromUtf8(kMensagemContagemAberta),
                    portao == TPortao::Aviso ? tmAdvertencia : tmInformacao);
    return true;
}

void TMenuPrincipal::ExecutarItem(const TItemMenuPrincipal& item)
{
    const QString nome = QString::fromLatin1(item.nome);
    if (item.acao == TAcaoMenu::Especial) {
        // A name without a branch here falls through to ProgramaClick. This block returns before
        // the gate below, so a special item that needs the gate calls ContagemEstoqueAberta
        // itself, as venfatfatClick does.
        if (nome == QLatin1String("fechar"))
            Sair1Click();
        else if (nome == QLatin1String("vencardiv"))
            vencardivClick();
        else if (nome == QLatin1String("venfatfat"))
            venfatfatClick();
        else if (nome == QLatin1String("relwsync"))
            relwsyncClick();
        else if (nome == QLatin1String("tribinv1"))
            tribinv1Click();
        else if (nome == QLatin1String("VenFatNFE"))
            // The NF-e of orders and loads, their sending and their DANFE, are the NF-e issuer's: it is started
            // (once) as the key "nfe40" starts it.
            AbrirMenuForm(QStringLiteral("nfe40"));
        else
            ProgramaClick(nome);
        return;
    }
    // Handled apart from the other screens because the rights have to be adjusted before it opens;
    // its `portao` is not consulted.
    if (nome == QLatin1String("venfatimprnf")) {
        venfatimprnfClick();
        return;
    }
    if (ContagemEstoqueAberta(item.portao))
        return;
    const QString classe = QString::fromLatin1(item.classe);
    QVariantMap modo;
    // An empty `tipo` and a negative `flag` mean "not given"; flag 0 is a real value and is passed
    // on.
    if (*item.tipo)
        modo.insert(QStringLiteral("Tipo"), QString::fromLatin1(item.tipo));
    if (item.flag >= 0)
        modo.insert(QStringLiteral("Flag"), item.flag);
    if (modo.isEmpty())
        AbrirTela(classe);
    else
        AbrirTelaModo(classe, modo);
}

void TMenuPrincipal::Sair1Click()
{
    if (DMComp())
        DMComp()->Sair1Click();
}

void TMenuPrincipal::vencardivClick()
{
    // A company that separates order by order records divergences per order; the others per load.
    AbrirTela(ConfSim(QStringLiteral("confmappv")) ? QStringLiteral("TFormDivPV") : QStringLiteral("TFormDivCar"));
}

void TMenuPrincipal::venfatfatClick()
{
    if (ContagemEstoqueAberta(TPortao::Completa))
        return;
    // An open order screen of these three kinds keeps invoicing from opening, even when no count
    // is running.
    if (TelaAberta(QStringLiteral("TFormPV")) || TelaAberta(QStringLiteral("TFormPVAprov"))
        || TelaAberta(QStringLiteral("TFormPVvarejo"))) {
        MostrarMensagem(QString::fromUtf8(kMensagemTelaPedidoAberta), tmInformacao);
        return;
    }
    AbrirTela(QStringLiteral("TFormFat"));
}

void TMenuPrincipal::venfatimprnfClick()
{
    // The support login holds every right on the invoice print screen.
    AjustarPermissoesTela();
    AbrirTelaModo(QStringLiteral("TFormImprNF"), {{QStringLiteral("Tipo"), QStringLiteral("I")}});
}

void TMenuPrincipal::relwsyncClick()
{
    const QString porta =
        AbrirConsultaValor(QStringLiteral("select confwebporta from conf where confempparcod=:0"), Sessao().Empresa)
            .toString()
            .trimmed();
    if (Sessao().ServidorConexao.isEmpty()) {
        // Without a server name the address would have no host.
        MostrarMensagem(QStringLiteral("Servidor da conexão não informado."), tmAdvertencia);
        return;
    }
    QString endereco = Sessao().ServidorConexao;
    // A port of 8080 puts ":8080" after the host; a blank one adds nothing, which leaves the
    // browser its default port.
    if (!porta.isEmpty())
        endereco += u':' + porta;
    endereco += QStringLiteral("/tavoren/");
    QDesktopServices::openUrl(QUrl(QStringLiteral("http://") + endereco));
}

void TMenuPrincipal::ProgramaClick(const QString& item)
{
    // An item missing from the table is shown by its own name, so the messages still name
    // something.
    const TItemMenuPrincipal* definicao = ItemMenuPrincipal(item);
    const QString legenda = definicao ? QString::fromUtf8(definicao->legenda) : item;
    const QString programa = NomeProgramaExterno(item);
    if (item == QLatin1String("venfatimprbolLaser")) {
        IniciarPrograma(ArquivoAplicativo(item), {QString::number(Sessao().Usuario), QString::number(Sessao().Empresa)},
                        legenda, programa);
    } else if (item == QLatin1String("contexport")) {
        // This file name comes from the company's row in `conf`. A blank one is caught here so
        // that the message can name the setting to fill in, where IniciarPrograma would speak of a
        // missing file.
        const QString arquivo =
            AbrirConsultaValor(QStringLiteral("select confexeexport from conf where confempparcod=:0"), Sessao().Empresa)
                .toString()
                .trimmed();
        if (arquivo.isEmpty()) {
            MostrarMensagem(QStringLiteral("A rotina \"%1\" é feita pelo programa %2, que não faz parte do Tavoren: "
                                           "informe o arquivo do programa em \"Executável Exportação:\" da "
                                           "configuração da empresa.")
                                .arg(legenda, programa),
                            tmInformacao);
            return;
        }
        IniciarPrograma(arquivo, UsuarioSenhaBanco(), legenda, programa);
    } else {
        // contMovimentacao, venexportazerolt, fincpsispag
        IniciarPrograma(ArquivoAplicativo(item), UsuarioSenhaBanco(), legenda, programa);
    }
}

void TMenuPrincipal::tribinv1Click()
{
    const QString arquivo = ObterPastaDesktop() + QStringLiteral("/TributacaoInv.txt");
    // Throws when the file cannot be opened, so the message below is not reached then.
    GerarPlanilhaTributacao(arquivo);
    // Nothing else shows that it ran: the user is told where the worksheet is.
    MostrarMensagem(QStringLiteral("Planilha de tributação gravada em ") + QDir::toNativeSeparators(arquivo) + u'.',
                    tmInformacao);
}

// ---- the tax-group worksheet --------------------------------------------------------------------------------------

void GerarPlanilhaTributacao(const QString& arquivo)
{
    // Opened before the queries run, so an unwritable path fails at once; an earlier worksheet is
    // discarded even if a query fails later. The text is gathered in `saida` and written in one go
    // at the end.
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("Não foi possível gravar " + arquivo.toStdString());
    QByteArray saida;
    const auto L = [](const QString& t, int n) { return AlinharTexto(t, n, u'e', true); };
    const auto C = [](const QString& t, int n) { return AlinharTexto(t, n, u'c', true); };
    const QString traco133 = QString(133, u'-');

    // Stays open to the end, because the header of each page reads it.
    TQuery emp(QStringLiteral("Select pardes,parierg,parcnpjcpf from par where parcod = :0"));
    emp.Open(Sessao().Empresa);
    QString cnpj = ExtrairDigitos(emp[ "parcnpjcpf"].AsString());
    // Fourteen digits such as 12345678000195 are shown as 12.345.678/0001-95; a number of another
    // length stays as bare digits.
    if (cnpj.size() == 14)
        cnpj = cnpj.mid(0, 2) + u'.' + cnpj.mid(2, 3) + u'.' + cnpj.mid(5, 3) + u'/' + cnpj.mid(8, 4) + u'-'
               + cnpj.mid(12, 2);

    int pagina = 1, linhas = 0;
    auto escrever = [&](const QString& linha) {
        // Latin-1 gives one byte per character, which keeps accented text within its columns.
        saida += linha.toLatin1();
        saida += "\r\n";
        ++linhas;
    };
    // Writes its eight lines through escrever and not linha, which would call back here at a page
    // break.
    auto cabecalho = [&] {
        escrever(QString(135, u'-'));
        escrever(u'|' + C(QStringLiteral("T R I B U T A C A O    D O S    P R O D U T O S"), 133) + u'|');
        escrever(QStringLiteral("| ") + L(emp["pardes"].AsString(), 132) + u'|');
        escrever(QStringLiteral("| ") + L(QStringLiteral("INSCRICAO ESTADUAL : ") + emp["parierg"].AsString(), 51)
                 + L(QStringLiteral("C.N.P.J. ") + cnpj, 81) + u'|');
        escrever(QStringLiteral("| ") + L(QStringLiteral("Folha : ") + QStringLiteral("%1").arg(pagina, 6, 10, QChar(u'0')), 49)
                 + QString(83, u' ') + u'|');
        escrever(u'|' + traco133 + u'|');
        escrever(u'|' + C(QStringLiteral("PRODUTO"), 91) + u'|' + C(QStringLiteral("GRUPO TRIB. Estadual"), 20) + u'|'
                 + C(QStringLiteral("GRUPO TRIB. Interes."), 20) + u'|');
        escrever(u'|' + traco133 + u'|');
    };
    // A full page gets its closing line, a form feed and the header of the next page.
    auto linha = [&](const QString& texto) {
        // The header leaves `linhas` at 8, so 72 body lines fit before the count reaches 80 and
        // the next call breaks the page. The closing line goes straight into `saida`, as the count
        // restarts at zero anyway. Breaking before the text is written means that a new header is
        // followed by at least one line.
        if (linhas > 79) {
            saida += traco133.toLatin1();
            saida += "\r\n\f";
            linhas = 0;
            ++pagina;
            cabecalho();
        }
        escrever(texto);
    };

    saida += QByteArray("\x1bx\0\x1bP\x0f\x1b" "0", 7);
    cabecalho();
    // The company's stock rows of products under a sub-segment still missing a state or interstate group.
    TQuery pro(QStringLiteral("select estprocod, prodes as descricao from est join pro on procod = estprocod "
                              "join sseg on ssegcod = prossegcod where estempparcod = :0 "
                              "and (coalesce(estgtcode, 0) = 0 or coalesce(estgtcodi, 0) = 0) order by estprocod"));
    pro.Open(Sessao().Empresa);
    for (; !pro.Eof(); pro.Next()) {
        // Each product takes two lines, so 36 fill a page and a break never parts a product from
        // its rule. The widths add up to the 135 columns of the frame: 2 + 90 + 1 + 20 + 1 + 20 +
        // 1. The two boxes under the group headings stay blank.
        linha(QStringLiteral("| ") + L(pro["estprocod"].AsString() + u'-' + pro["descricao"].AsString(), 90) + u'|'
              + QString(20, u' ') + u'|' + QString(20, u' ') + u'|');
        linha(u'|' + traco133 + u'|');
    }
    TQuery gt(QStringLiteral("select gtcod,gtdes from gt order by gtdes"));
    gt.Open();
    linha(u'|' + traco133 + u'|');
    linha(u'|' + C(QStringLiteral("Grupos de Tributacao"), 133) + u'|');
    // The groups go through `linha` as well, so a long list continues on new pages with their own
    // headers.
    for (; !gt.Eof(); gt.Next())
        linha(u'|' + L(gt["gtcod"].AsString(), 10) + L(gt["gtdes"].AsString(), 123) + u'|');
    linha(QString(135, u'-'));
    // Ends the last page, since `linha` adds a form feed only when another line follows.
    saida += '\f';
    f.write(saida);
}

} // namespace tavoren
