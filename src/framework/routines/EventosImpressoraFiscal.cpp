/*
 * Gives the screens access to the fiscal printer's library and turns its codes and status bytes
 * into messages. The printer calls go through BibliotecaImpressoraFiscal, which picks the
 * installed library or the configured one, so an installed replacement serves them all.
 * MostrarRetornoImpressoraFiscal explains a return code, and LerStatusImpressoraFiscal reads the
 * acknowledgement and status bytes and can ask the program to end. ProprietarioEmpresaLogada uses
 * the database instead and fills the owner record from the logged-in company.
 */
#include "EventosImpressoraFiscal.h"

#include "framework/data/CaminhoMenu.h"
#include "framework/data/Database.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/PastaPrograma.h"
#include "framework/data/ValoresRegistro.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/ProvedorRespostas.h"

#include <QMessageBox>
#include <QPlainTextEdit>

#include <memory>
#include <utility>

namespace tavoren {

namespace {

// Not owned: whoever installs a library must keep it alive until another one, or nullptr, replaces
// it.
IBibliotecaImpressoraFiscal* g_instalada = nullptr;

// Both tables run from bit 7 down to bit 0, the order AcrescentarBits relies on; moving an entry
// would give a bit the wrong text.
const char* const kBitsStatus1[] = {"BIT 7 - Fim de Papel",           "BIT 6 - Pouco Papel",
                                    "BIT 5 - Erro no Relógio",         "BIT 4 - Impressora em ERRO",
                                    "BIT 3 - CMD não iniciado com ESC", "BIT 2 - Comando Inexistente",
                                    "BIT 1 - Cupom Aberto",            "BIT 0 - Nº de Parâmetros Inválidos"};
const char* const kBitsStatus2[] = {"BIT 7 - Tipo de Parâmetro Inválido", "BIT 6 - Memória Fiscal Lotada",
                                    "BIT 5 - CMOS não Volátil",           "BIT 4 - Alíquota Não Programada",
                                    "BIT 3 - Alíquotas lotadas",          "BIT 2 - Cancelamento ñ Permitido",
                                    "BIT 1 - CGC/IE não Programados",     "BIT 0 - Comando não Executado"};

constexpr int kAck = 6;
constexpr int kNak = 21;

void MostrarMensagemSistema(const QString& texto, bool erro)
{
    QMessageBox caixa(erro ? QMessageBox::Critical : QMessageBox::Information,
                      erro ? QStringLiteral("Erro") : QStringLiteral("Atenção"), texto, QMessageBox::Ok);
    caixa.setObjectName(QStringLiteral("MensagemImpressoraFiscal"));
    ProvedorRespostas().ExecutarModal(caixa);
}

void AcrescentarBits(QStringList& linhas, int status, const char* const (&textos)[8])
{
    // Entry 7 - bit belongs to the bit tested. A status of 66 has bits 6 and 1 set, so with the
    // first table it adds "BIT 6 - Pouco Papel" and then "BIT 1 - Cupom Aberto".
    for (int bit = 7; bit >= 0; --bit)
        if (status & (1 << bit))
            linhas << QString::fromUtf8(textos[7 - bit]);
}

} // namespace

IBibliotecaImpressoraFiscal& BibliotecaImpressoraFiscal()
{
    if (g_instalada)
        return *g_instalada;
    // Built at the first call that finds nothing installed and kept until the program ends. The
    // setting is therefore read once, and a changed file name takes effect only after a restart.
    static std::unique_ptr<TBibliotecaImpressoraFiscal> configurada;
    if (!configurada) {
        QString arquivo = LerValorRegistro(QStringLiteral("ImpressoraFiscal/Biblioteca"));
        if (arquivo.isEmpty())
            arquivo = ArquivoPastaPrograma(QStringLiteral("BEMAFI32"));
        configurada = std::make_unique<TBibliotecaImpressoraFiscal>(arquivo);
    }
    return *configurada;
}

IBibliotecaImpressoraFiscal* InstalarBibliotecaImpressoraFiscal(IBibliotecaImpressoraFiscal* Biblioteca)
{
    return std::exchange(g_instalada, Biblioteca);
}

TProprietarioArquivoFiscal ProprietarioEmpresaLogada()
{
    // The values are read below by position, so the order of the selected columns must match the
    // indexes given to t(). A column added in the middle shifts all those after it.
    const QVariantList e =
        AbrirConsultaValor(QStringLiteral("select pardes,parrua,par_end_numero,par_end_complemento,parbai,mundes,"
                                          "munufsigla,parcep,pardddfone,parfone,pardddfax,parfax,empcontato,"
                                          "muncodibge from par join emp on parcod=:0 and parcod=empparcod "
                                          "join mun on parmuncod=muncod;"),
                           ObterCodigoEmpresa())
            .toList();
    // An index past the end gives an empty text, so a query without a row yields empty texts and
    // zeros instead of failing.
    auto t = [&](int i) { return e.value(i).toString(); };
    auto ajustar = [](const QString& Texto, int Largura, QChar Alinhamento) {
        return AlinharTexto(Texto, Largura, Alinhamento, true).trimmed();
    };
    // Text without digits, or too long for the conversion, becomes "0". For the telephone, the
    // area code and number are joined first: "(11)" and "3333-4444" reach this as "1133334444".
    auto numero = [](const QString& Digitos) {
        bool ok = false;
        const qlonglong n = Digitos.toLongLong(&ok);
        return FormatFloat(QStringLiteral("#0"), ok ? double(n) : 0.0);
    };
    TProprietarioArquivoFiscal p;
    p.RazaoSocial = ajustar(t(0), 35, u'e');
    p.Endereco = ajustar(t(1), 34, u'e');
    bool ok = false;
    // A house number that is not a whole number, such as "S/N", is written as "0".
    const int n = t(2).trimmed().toInt(&ok);
    p.Numero = ajustar(QString::number(ok ? n : 0), 5, u'e');
    p.Complemento = ajustar(t(3), 22, u'e');
    p.Bairro = ajustar(t(4), 15, u'e');
    p.Cidade = ajustar(t(5), 30, u'e');
    p.CEP = ajustar(numero(ExtrairDigitos(t(7))), 10, u'e');
    p.Telefone = ajustar(numero(ExtrairDigitos(t(8) + t(9))), 12, u'd');
    p.Fax = ajustar(numero(ExtrairDigitos(t(10) + t(11))), 12, u'd');
    p.Contato = ajustar(t(12), 28, u'e');
    p.Municipio = t(13);
    return p;
}

bool VerificarGavetaAberta()
{
    // Starting at -1 means that a library call that leaves the state untouched is not taken for an
    // open drawer; the call's return code is not looked at.
    int estado = -1;
    BibliotecaImpressoraFiscal().VerificaEstadoGaveta(estado);
    return estado == 0;
}

int AcionarGaveta()
{
    return BibliotecaImpressoraFiscal().AcionaGaveta();
}

bool MostrarRetornoImpressoraFiscal(int Codigo)
{
    bool erro = false;
    const QString porta = BibliotecaImpressoraFiscal().Porta();
    // An empty message marks a code with nothing to report. Otherwise `erro` comes back with the
    // kind of message, which selects the icon and caption.
    QString texto = MensagemRetornoImpressoraFiscal(Codigo, &erro, porta);
    if (texto.isEmpty())
        return true;
    // A line that has no port yet: where the clerk gives it, as the printer screens name their settings.
    if ((Codigo == 0 || Codigo == -5 || Codigo == -6) && porta.trimmed().isEmpty()) {
        // The menu path is looked up only while the database is connected. Without a connection,
        // or when no path is found, the text names the utility directly.
        const QString utilitario = dbkuo().Connected() ? CaminhoMenu(QStringLiteral("formecfutil")) : QString();
        texto += QStringLiteral("\nInforme a porta em %1, campo \"Porta\": a primeira operação do utilitário com a "
                                "impressora a grava no BemaFI32.ini.")
                     .arg(utilitario.isEmpty() ? QStringLiteral("\"Utilitário ECF\"") : utilitario);
    }
    MostrarMensagemSistema(texto, erro);
    return false;
}

std::optional<QStringList> LerStatusImpressoraFiscal(QPlainTextEdit* Log)
{
    int ack = 0, st1 = 0, st2 = 0, st3 = 0;
    // The zeros set before the call are neither ACK nor NAK, so a library that fills in nothing
    // leads to an empty list.
    BibliotecaImpressoraFiscal().RetornoImpressoraMFD(ack, st1, st2, st3);
    if (ack == kNak) {
        MostrarMensagemSistema(QStringLiteral("A Impressora retornou NAK. O programa será abortado!"), true);
        SolicitarEncerramentoPrograma();
        // No value tells the caller that the program is ending, unlike an empty list, which means
        // there is no bit to report. Nothing is written to Log in this case.
        return std::nullopt;
    }
    QStringList linhas;
    if (ack == kAck) {
        AcrescentarBits(linhas, st1, kBitsStatus1);
        AcrescentarBits(linhas, st2, kBitsStatus2);
    }
    if (Log)
        for (const QString& l : linhas)
            Log->appendPlainText(l);
    return linhas;
}

} // namespace tavoren
