/*
 * Runs the fiscal book screens, which share a frame that builds the declared controls and presets
 * dates and options. Launcher screens turn their controls into "NAME=value" pairs and pass them to
 * a report or to the print manager. Text book screens collect a TParametrosLivro and write the
 * book to a file or, copy by copy, to a printer; each derived screen supplies the writer, the file
 * name and its extra flags. InstalarTelasLivros registers the screens by class name, and must run
 * before they can be created that way.
 */
#include "UnLivrosFiscais.h"

#include "LivrosTexto.h"
#include "UnFormLFPISCOFINS.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/routines/ImpressaoTexto.h"
#include "framework/widgets/CompCtrl.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/FormAguarde.h"
#include "reports/UnRelatorioJasper.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace tavoren {

using namespace Qt::StringLiterals;

namespace {
const QString kApuracaoICMS = u"APURACAO_ICMS"_s;
// An invalid date gives an empty text, so its pair goes out with nothing after the equals sign.
QString isoData(const QDate& d) { return d.toString(u"yyyy-MM-dd"_s); }
} // namespace

// ---- the frame --------------------------------------------------------------------------------------------------

TFormLivroFiscal::TFormLivroFiscal(const char* Nome, const TDeclaracaoTela& Declaracao, QWidget* parent)
    : TFormBase(parent)
{
    setObjectName(QString::fromLatin1(Nome));
    // The controls exist only from here on. The steps below look for each one and skip those that
    // this screen's declaration doesn't have.
    Componentes.Construir(AreaCliente(), Declaracao, {});
    const QDate hoje = ObterDataHoraServidor().date();
    // A screen with a single date has no Dtf, and the reimbursement listing may have neither,
    // hence the test inside the loop.
    for (QDateEdit* d : {Dti, Dtf})
        if (d)
            d->setDate(hoje);
    if (auto* pagina = Componentes.Controle<QLineEdit>(u"EditPagina"_s)) {
        pagina->setMaxLength(6);
        pagina->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9,]*"_s), pagina));
    }
    if (auto* especie = Componentes.Controle<QLineEdit>(u"EditEspecie"_s)) {
        especie->setMaxLength(6);
        TCompCtrl::Create(especie)->FiltrarMaiuscula();
    }
    // The list covers the groups of all these screens; EscolherOpcao does nothing for a group the
    // screen lacks.
    for (const char* grupo : {"RadioGroup1", "RGNatureza", "RGTipoData", "RGOrigem", "RGOrdem", "RGFormato"})
        EscolherOpcao(grupo, 0);
}

void TFormLivroFiscal::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this);
}

int TFormLivroFiscal::Opcao(const char* Nome) const
{
    const QWidget* g = Componentes.Controle<QWidget>(QString::fromLatin1(Nome));
    // The -1 of a missing group differs from every real option, so a test such as
    // Opcao("RadioGroup1") == 1 is simply false on a screen without that choice.
    return g ? g->property("ItemIndex").toInt() : -1;
}

void TFormLivroFiscal::EscolherOpcao(const char* Nome, int Indice)
{
    if (QWidget* g = Componentes.Controle<QWidget>(QString::fromLatin1(Nome)))
        if (auto* b = g->findChild<QAbstractButton*>(QString::fromLatin1(Nome) + u"_"_s + QString::number(Indice)))
            b->setChecked(true);
}

// ---- launchers --------------------------------------------------------------------------------------------------

QStringList ParametrosLivroFiscal(int Empresa, int Usuario, const QDate& Inicio, const QDate* Fim, int TipoData)
{
    // The user's code is looked up as a parcod, so the report receives the trade name and not the
    // number. This is a database read, which is why the callers build the parameters inside a try.
    const QString fantasia =
        AbrirConsultaValor(u"select parfan from par where parcod = :0"_s, Usuario).toString();
    QStringList pares{u"P_EMP="_s + QString::number(Empresa), u"P_USU="_s + fantasia};
    // A negative type leaves P_TPDT out altogether, while 0 is a real choice and is sent.
    if (TipoData >= 0)
        pares << u"P_TPDT="_s + QString::number(TipoData);
    pares << u"P_DTINI="_s + isoData(Inicio);
    // A null Fim marks a book of one date: the report then gets P_DTINI alone.
    if (Fim)
        pares << u"P_DTFIM="_s + isoData(*Fim);
    return pares;
}

QString TextoParametrosLivroFiscal(const QStringList& Pares)
{
    QString texto;
    // Every pair gets a blank in front, the first included: "P_EMP=1" and "P_TPDT=0" become "
    // P_EMP=1 P_TPDT=0".
    for (const QString& p : Pares)
        texto += u" "_s + p;
    return texto;
}

TFormLancadorLivro::TFormLancadorLivro(const char* Nome, const TDeclaracaoTela& Declaracao, QString Relatorio,
                                       bool UmaData, QWidget* parent)
    : TFormLivroFiscal(Nome, Declaracao, parent), m_relatorio(std::move(Relatorio)), m_umaData(UmaData)
{
}

QStringList TFormLancadorLivro::Parametros() const
{
    const QDate fim = Dtf ? Dtf->date() : QDate();
    // The address of the local date is used only during this call, and the function returns
    // finished texts, so nothing keeps it.
    return ParametrosLivroFiscal(Sessao().Empresa, Sessao().Usuario, Dti->date(), m_umaData ? nullptr : &fim);
}

void TFormLancadorLivro::tbGerarClick()
{
    QStringList pares;
    // Only the building of the parameters is guarded here; when it fails the message is shown and
    // the report is not opened.
    try {
        pares = Parametros();
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    // Each pair one argument: a trade name with blanks stays one value.
    AbrirRelatorioJasper(m_relatorio, pares, u"VIS"_s, u"N"_s);
}

TFormLFApICMS::TFormLFApICMS(QWidget* parent)
    : TFormLancadorLivro("FormLFApICMS", DeclaracaoFormLFApICMS(), QString(), false, parent)
{
}

QStringList TFormLFApICMS::Parametros() const
{
    const QDate fim = Dtf->date();
    // Adds the kind of date to the pairs of the plain launchers; the option's index is sent
    // unchanged, starting at 0.
    return ParametrosLivroFiscal(Sessao().Empresa, Sessao().Usuario, Dti->date(), &fim, Opcao("RGTipoData"));
}

void TFormLFApICMS::tbGerarClick()
{
    QStringList pares;
    try {
        // The operation's code searched here is the one passed to the print manager below, so the
        // check and the launch concern the same layouts.
        if (!ExisteRegistro(u"select 1 from gerimpr join operacaogerimpr on gerimpropgerimprcodigo = opgerimprcodigo "
                            "where opgerimprsigla = :0"_s,
                            kApuracaoICMS)) {
            // The print manager would close without a word: the user is told what is missing.
            MostrarMensagem(u"Nenhum layout de impressão está cadastrado para a apuração do ICMS (operação "
                            "APURACAO_ICMS do gerenciador de impressão)."_s,
                            tmAdvertencia);
            return;
        }
        pares = Parametros();
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    // The print manager takes the parameters as one text, unlike AbrirRelatorioJasper, which
    // receives them as a list.
    MostrarGerenciadorImpressao(kApuracaoICMS, TextoParametrosLivroFiscal(pares));
}

TFrmLFApVenCPF::TFrmLFApVenCPF(QWidget* parent)
    : TFormLancadorLivro("FrmLFApVenCPF", DeclaracaoLancadorLivro("FrmLFApVenCPF"), u"tv_fiscal_saidas_cpf"_s, false,
                         parent)
{
}

TFormLFCredOut::TFormLFCredOut(QWidget* parent)
    : TFormLancadorLivro("FormLFCredOut", DeclaracaoLancadorLivro("FormLFCredOut"),
                         u"tv_fiscal_icms_credito_outorg"_s, false, parent)
{
}

TFormLFRegEnt::TFormLFRegEnt(QWidget* parent)
    : TFormLancadorLivro("FormLFRegEnt", DeclaracaoLancadorLivro("FormLFRegEnt"),
                         u"tv_fiscal_icms_registro_entrada"_s, false, parent)
{
    // The fiscal books' period of the company's configuration; a company without one keeps the server's date.
    const QVariantList p = AbrirConsultaValor(u"select confdtilfiscais, confdtflfiscais from conf where "
                                              "confempparcod = :0"_s,
                                              Sessao().Empresa)
                               .toList();
    // Without a configuration row the list is empty, value() gives an invalid QVariant, and both
    // dates are invalid.
    const QDate inicio = p.value(0).toDate(), fim = p.value(1).toDate();
    // A date of the year 1500 or earlier counts as not filled in. Start and end are judged
    // separately, so a company with only a start keeps the server's date as the end.
    if (inicio.isValid() && inicio.year() > 1500)
        Dti->setDate(inicio);
    if (fim.isValid() && fim.year() > 1500)
        Dtf->setDate(fim);
}

TFormLFRegInv::TFormLFRegInv(QWidget* parent)
    : TFormLancadorLivro("FormLFRegInv", DeclaracaoLancadorLivro("FormLFRegInv"),
                         u"tv_fiscal_icms_registro_inventario"_s, true, parent)
{
}

void TFormLFRegInv::FormShow()
{
    TFormLancadorLivro::FormShow();
    // The constructor's date dates from the creation of the screen; setting it again on each show
    // brings a screen that is reopened up to the current day.
    Dti->setDate(ObterDataHoraServidor().date());
}

TFormLFRegSaiCPF::TFormLFRegSaiCPF(QWidget* parent)
    : TFormLancadorLivro("FormLFRegSaiCPF", DeclaracaoLancadorLivro("FormLFRegSaiCPF"),
                         u"tv_fiscal_icms_saida_pfpj"_s, false, parent)
{
}

TFormRelFiscalIcmsRegSaida::TFormRelFiscalIcmsRegSaida(QWidget* parent)
    : TFormLivroFiscal("FormRelFiscalIcmsRegSaida", DeclaracaoFormRelFiscalIcmsRegSaida(), parent)
{
    EditEmp->setText(QString::number(Sessao().Empresa));
    TCompCtrl::Create(EditEmp)->FiltrarNumerico();
    // Comes after the company code is in EditEmp, so that the descriptions are filled from it.
    Componentes.PreencherDescricoes();
}

QStringList TFormRelFiscalIcmsRegSaida::Parametros() const
{
    const QString empresa = EditEmp->text().trimmed();
    // This report counts the date type and the order from 1 but the origin from 0: with the first
    // option in all three groups it gets P_TPDT=1, P_ORIGEM=0 and P_ORDEM=1. An empty company is
    // sent as 0. The period's names also differ from those of ParametrosLivroFiscal.
    return {u"P_TPDT="_s + QString::number(Opcao("RGTipoData") + 1), u"P_DTDE="_s + isoData(Dti->date()),
            u"P_DTATE="_s + isoData(Dtf->date()), u"P_EMP="_s + (empresa.isEmpty() ? u"0"_s : empresa),
            u"P_ORIGEM="_s + QString::number(Opcao("RGOrigem")), u"P_ORDEM="_s + QString::number(Opcao("RGOrdem") + 1)};
}

void TFormRelFiscalIcmsRegSaida::tbGerarClick()
{
    TRelatorioVisualizador r(u"tv_fiscal_icms_registro_saida"_s);
    for (const QString& par : Parametros()) {
        // Splits at the first equals sign only, so a later one stays in the value. "P_EMP=12" has
        // it at position 5, giving "P_EMP" and "12".
        const qsizetype igual = par.indexOf(u'=');
        r.AdicionarParametro(par.left(igual), par.mid(igual + 1));
    }
    r.Executar(Opcao("RGFormato"));
}

// ---- text books -------------------------------------------------------------------------------------------------

TFormLivroTexto::TFormLivroTexto(const char* Nome, const TDeclaracaoTela& Declaracao, bool Periodo, QWidget* parent)
    : TFormLivroFiscal(Nome, Declaracao, parent), m_periodo(Periodo)
{
}

TParametrosLivro TFormLivroTexto::ParametrosLivro() const
{
    // Fields that no control fills keep the defaults of TParametrosLivro. The derived screens call
    // this method first and then set their own flag on the result.
    TParametrosLivro p;
    p.Empresa = Sessao().Empresa;
    if (Dti)
        p.Inicio = Dti->date();
    // A screen with one date gets a period of that single day, so the writers never depend on
    // whether Dtf exists.
    p.Fim = Dtf ? Dtf->date() : p.Inicio;
    if (EditEspecie)
        p.Especie = EditEspecie->text();
    if (EditPagina)
        p.PaginaInicial = PaginaInicialLivro(EditPagina->text());
    return p;
}

void TFormLivroTexto::tbGerarClick()
{
    // m_periodo must be true only for screens with both dates, because it is what allows the two
    // pointers to be used here. Equal dates pass as a period of one day.
    if (m_periodo && Dtf->date() < Dti->date()) {
        MostrarMensagem(u"A data de início está posterior a data de fim do período."_s, tmAdvertencia);
        Dti->setFocus();
        return;
    }
    // Read once, before the printer is chosen, so that every copy is written from the same
    // parameters.
    const TParametrosLivro p = ParametrosLivro();
    try {
        // The second option writes the file and ends here. The first one, or a screen without the
        // group, goes on to the printer.
        if (Opcao("RadioGroup1") == 1) {
            TAguarde aguarde(2);
            TImpressaoTexto saida(QString::fromLatin1(kPortaArquivo), Arquivo(p));
            Escrever(saida, p);
            saida.Fechar();
            return;
        }
        // A usable answer is a non-empty list with the port at position 0 and the number of copies
        // at position 3; anything else ends without printing.
        const QVariant escolha = MostrarEscolhaImpressora(Sessao().Login.toUpper() + u", prepare a impressora:"_s);
        if (escolha.typeId() != QMetaType::QVariantList || escolha.toList().isEmpty())
            return;
        const QString porta = escolha.toList().value(0).toString();
        // A missing, unreadable or zero count becomes one copy.
        const int copias = qMax(1, escolha.toList().value(3).toInt());
        TAguarde aguarde(1);
        // Each copy a run of its own: the book read and written anew from its first page.
        for (int c = 0; c < copias; ++c) {
            TImpressaoTexto saida(porta, Arquivo(p));
            Escrever(saida, p);
            // Closing inside the try means an error raised at this point is reported like one from
            // the writing. An error also ends the loop, so the remaining copies are not started.
            saida.Fechar();
        }
    } catch (const std::exception& e) {
        if (!ExcecaoJaAvisada(e))
            MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

TFormLFListaCFOP::TFormLFListaCFOP(QWidget* parent)
    : TFormLivroTexto("FormLFListaCFOP", DeclaracaoFormLFListaCFOP(), true, parent)
{
}

TParametrosLivro TFormLFListaCFOP::ParametrosLivro() const
{
    TParametrosLivro p = TFormLivroTexto::ParametrosLivro();
    // The second option selects the exits register; the first leaves the entries.
    p.Saida = Opcao("RGNatureza") == 1;
    return p;
}

void TFormLFListaCFOP::Escrever(TImpressaoTexto& Saida, const TParametrosLivro& P) const
{
    EscreverLivroCFOP(Saida, P);
}

QString TFormLFListaCFOP::Arquivo(const TParametrosLivro& P) const { return ArquivoLivroCFOP(P.Inicio, P.Fim); }

TFormLFRegItem::TFormLFRegItem(QWidget* parent)
    : TFormLivroTexto("FormLFRegItem", DeclaracaoFormLFRegItem(), true, parent)
{
}

void TFormLFRegItem::Escrever(TImpressaoTexto& Saida, const TParametrosLivro& P) const { EscreverLivroItem(Saida, P); }

QString TFormLFRegItem::Arquivo(const TParametrosLivro& P) const { return ArquivoLivroItem(P.Inicio, P.Fim); }

TFormLFREA::TFormLFREA(QWidget* parent) : TFormLivroTexto("FormLFREA", DeclaracaoFormLFREA(), true, parent)
{
    // Set in the constructor and not on show, so a species typed by the user is kept when the
    // screen is shown again.
    EditEspecie->setText(u"NF"_s);
}

TParametrosLivro TFormLFREA::ParametrosLivro() const
{
    TParametrosLivro p = TFormLivroTexto::ParametrosLivro();
    p.SomenteTotal = CheckTotal->isChecked();
    return p;
}

void TFormLFREA::Escrever(TImpressaoTexto& Saida, const TParametrosLivro& P) const { EscreverREA(Saida, P); }

QString TFormLFREA::Arquivo(const TParametrosLivro& P) const { return ArquivoREA(P.Inicio, P.Fim); }

TFormLFRegInvCredito::TFormLFRegInvCredito(QWidget* parent)
    : TFormLivroTexto("FormLFRegInvCredito", DeclaracaoFormLFRegInvCredito(), false, parent)
{
}

void TFormLFRegInvCredito::FormShow()
{
    TFormLivroTexto::FormShow();
    Dti->setDate(ObterDataHoraServidor().date());
}

TParametrosLivro TFormLFRegInvCredito::ParametrosLivro() const
{
    TParametrosLivro p = TFormLivroTexto::ParametrosLivro();
    p.SomenteTotal = CheckTotal->isChecked();
    return p;
}

void TFormLFRegInvCredito::Escrever(TImpressaoTexto& Saida, const TParametrosLivro& P) const
{
    EscreverInventarioCredito(Saida, P);
}

QString TFormLFRegInvCredito::Arquivo(const TParametrosLivro& P) const { return ArquivoInventarioCredito(P.Inicio); }

TFormListaValorRessarc::TFormListaValorRessarc(QWidget* parent)
    : TFormLivroTexto("FormListaValorRessarc", DeclaracaoFormListaValorRessarc(), false, parent)
{
}

TParametrosLivro TFormListaValorRessarc::ParametrosLivro() const
{
    TParametrosLivro p = TFormLivroTexto::ParametrosLivro();
    p.Todos = CheckTodos->isChecked();
    return p;
}

void TFormListaValorRessarc::Escrever(TImpressaoTexto& Saida, const TParametrosLivro& P) const
{
    EscreverListagemRessarcimento(Saida, P);
}

// The name doesn't depend on the parameters, so every run of this listing uses the same one.
QString TFormListaValorRessarc::Arquivo(const TParametrosLivro&) const { return ArquivoListagemRessarcimento(); }

void InstalarTelasLivros()
{
    // The text is the key by which a screen is asked for, so it must stay equal to the name used
    // there. The function creates the form only when called, without a parent; registering builds
    // no screen and reads no data.
    RegistrarClasseTela(u"TFormLFApICMS"_s, [] { return new TFormLFApICMS; });
    RegistrarClasseTela(u"TFrmLFApVenCPF"_s, [] { return new TFrmLFApVenCPF; });
    RegistrarClasseTela(u"TFormLFCredOut"_s, [] { return new TFormLFCredOut; });
    RegistrarClasseTela(u"TFormLFRegEnt"_s, [] { return new TFormLFRegEnt; });
    RegistrarClasseTela(u"TFormLFRegInv"_s, [] { return new TFormLFRegInv; });
    RegistrarClasseTela(u"TFormLFRegSaiCPF"_s, [] { return new TFormLFRegSaiCPF; });
    RegistrarClasseTela(u"TFormRelFiscalIcmsRegSaida"_s, [] { return new TFormRelFiscalIcmsRegSaida; });
    RegistrarClasseTela(u"TFormLFListaCFOP"_s, [] { return new TFormLFListaCFOP; });
    RegistrarClasseTela(u"TFormLFRegItem"_s, [] { return new TFormLFRegItem; });
    RegistrarClasseTela(u"TFormLFREA"_s, [] { return new TFormLFREA; });
    RegistrarClasseTela(u"TFormLFRegInvCredito"_s, [] { return new TFormLFRegInvCredito; });
    RegistrarClasseTela(u"TFormListaValorRessarc"_s, [] { return new TFormListaValorRessarc; });
    RegistrarClasseTela(u"TFormLFPISCOFINS"_s, [] { return new TFormLFPISCOFINS; });
}

} // namespace tavoren
