/*
 * Sends text lines and raw bytes to a chosen port or to a file while counting pages and lines.
 * Iniciar must come before any writing, and Finalizar closes the output, after which writing
 * throws again until the next Iniciar.
 */
#include "UnImpressaoMatricial.h"

#include "framework/routines/ImpressaoTexto.h"
#include "framework/widgets/EventosMensagem.h"

#include <stdexcept>

namespace tavoren {

QString EscolherPortaImpressao()
{
    const QVariant escolha = MostrarEscolhaImpressora(QString());
    // Anything but a non-empty list counts as no choice, and callers stop on the empty port.
    if (escolha.typeId() != QMetaType::QVariantList || escolha.toList().isEmpty())
        return {};
    return escolha.toList().first().toString();
}

const QByteArray& TImpressaoMatricial::SequenciaInicial()
{
    // The length is explicit because the zero byte would otherwise end the text early. The literal
    // is split before the 2 so that it is not read as part of the hex escape.
    static const QByteArray s("\x1bx\x00\x1bM\x1b\x0f\x1b" "2\x1bO\x1b+B", 14);
    return s;
}

TImpressaoMatricial::TImpressaoMatricial(const QString& Porta, const QString& Arquivo) : Porta(Porta), Arquivo(Arquivo) {}

TImpressaoMatricial::~TImpressaoMatricial() = default;

bool TImpressaoMatricial::EmArquivo() const { return Porta == QLatin1String(kPortaArquivo); }

void TImpressaoMatricial::Iniciar(const QByteArray& Sequencia)
{
    m_saida = std::make_unique<TImpressaoTexto>(Porta, Arquivo);
    m_saida->Preparar(Sequencia);
    Pagina = 1;
    Linha = 1;
}

void TImpressaoMatricial::ImprimirLinha(const QString& Texto)
{
    if (!m_saida)
        throw std::logic_error("TImpressaoMatricial: Iniciar first");
    m_saida->Linha(Texto);
    ++Linha;
}

void TImpressaoMatricial::Escrever(const QByteArray& Bytes)
{
    if (!m_saida)
        throw std::logic_error("TImpressaoMatricial: Iniciar first");
    // Bytes sent this way do not advance Linha, so line breaks among them would go uncounted.
    m_saida->Bytes(Bytes);
}

QString TImpressaoMatricial::Expandir(const QString& Texto) const
{
    return EmArquivo() ? Texto : QChar(14) + Texto + QChar(20);
}

void TImpressaoMatricial::NovaPagina()
{
    // A file gets no form feed, yet the counters below move on in both cases.
    if (!EmArquivo())
        Escrever(QByteArray(1, '\x0c'));
    ++Pagina;
    Linha = 1;
}

bool TImpressaoMatricial::VerificarEspaco(int n)
{
    if (Linha + n <= LinhasPorPagina)
        return true;
    NovaPagina();
    return false;
}

void TImpressaoMatricial::Finalizar()
{
    if (m_saida)
        m_saida->Fechar();
    m_saida.reset();
}

} // namespace tavoren
