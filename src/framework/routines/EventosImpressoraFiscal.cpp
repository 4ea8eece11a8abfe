#include "EventosImpressoraFiscal.h"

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

IBibliotecaImpressoraFiscal* g_instalada = nullptr;

struct TCodigoRetorno {
    int codigo;
    const char* texto;
    bool erro; // "Erro" with the error icon; otherwise "Atenção" with the information icon
};

const TCodigoRetorno kRetornos[] = {
    {0, "Erro de Comunicação !", true},
    {-1, "Erro de Execução na Função. Verifique!", true},
    {-2, "Parâmetro Inválido !", true},
    {-3, "Alíquota não programada !", false},
    {-4, "Arquivo BemaFI32.INI não encontrado. Verifique!", false},
    {-5, "Erro ao Abrir a Porta de Comunicação", true},
    {-6, "Impressora Desligada ou Desconectada", false},
    {-7, "Banco Não Cadastrado no Arquivo BemaFI32.ini", false},
    {-8, "Erro ao Criar ou Gravar no Arquivo Retorno.txt ou Status.txt", true},
    {-18, "Não foi possível abrir arquivo INTPOS.001 !", false},
    {-19, "Parâmetro diferentes !", false},
    {-20, "Transação cancelada pelo Operador !", false},
    {-21, "A Transação não foi aprovada !", false},
    {-22, "Não foi possível terminal a Impressão !", false},
    {-23, "Não foi possível terminal a Operação !", false},
    {-24, "Forma de pagamento não programada.", false},
    {-25, "Totalizador não fiscal não programado.", false},
    {-26, "Transação já Efetuada !", false},
    {-27, "Status da impressora diferente de 6,0,0 (ACK, ST1 e ST2).", false},
    {-28, "Não há Informações para serem Impressas !", false},
};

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
    for (int bit = 7; bit >= 0; --bit)
        if (status & (1 << bit))
            linhas << QString::fromUtf8(textos[7 - bit]);
}

} // namespace

IBibliotecaImpressoraFiscal& BibliotecaImpressoraFiscal()
{
    if (g_instalada)
        return *g_instalada;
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

bool VerificarGavetaAberta()
{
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
    for (const TCodigoRetorno& r : kRetornos)
        if (r.codigo == Codigo) {
            MostrarMensagemSistema(QString::fromUtf8(r.texto), r.erro);
            return false;
        }
    return true;
}

std::optional<QStringList> LerStatusImpressoraFiscal(QPlainTextEdit* Log)
{
    int ack = 0, st1 = 0, st2 = 0, st3 = 0;
    BibliotecaImpressoraFiscal().RetornoImpressoraMFD(ack, st1, st2, st3);
    if (ack == kNak) {
        MostrarMensagemSistema(QStringLiteral("A Impressora retornou NAK. O programa será abortado!"), true);
        SolicitarEncerramentoPrograma();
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
