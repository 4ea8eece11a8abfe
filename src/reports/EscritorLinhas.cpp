/*
 * Turns lines with target positions into the byte stream of a matrix print. Both Linha overloads
 * meet in the one taking bytes, which places the line, adds the margin and advances the single
 * line counter that later targets are measured against.
 */
#include "EscritorLinhas.h"

#include "framework/data/EventosTexto.h"

namespace tavoren {

QByteArray TextoMatricial(const QString& Texto)
{
    return TextoWindows1252(RemoverAcentos(Texto));
}

TEscritorLinhas::TEscritorLinhas(TImpressaoTexto& Saida, TRegrasEscritor Regras)
    : m_saida(Saida), m_regras(std::move(Regras)), m_impressora(!Saida.Arquivo())
{
}

void TEscritorLinhas::Linha(const QByteArray& Texto, int Alvo)
{
    if (m_regras.Limite > 0 && m_contador + 1 > m_regras.Limite) {
        m_saida.Bytes("\x0c\r\n");
        m_contador = 0;
    }
    if (m_regras.LinhaSalto > 0 && Alvo >= m_regras.LinhaSalto) {
        if (m_impressora)
            m_saida.Bytes("\x0c\r\n");
    } else if (Alvo > 0) {
        while (m_contador < Alvo - 1) {
            m_saida.Bytes(" \r\n");
            ++m_contador;
        }
    }
    if (m_impressora && m_regras.LinhasLarguraDupla.contains(Alvo))
        m_saida.Bytes("\x0e");
    m_saida.Bytes(QByteArray(m_regras.Margem, ' ') + Texto + "\r\n");
    ++m_contador;
}

void TEscritorLinhas::Linha(const QString& Texto, int Alvo)
{
    Linha(TextoMatricial(Texto), Alvo);
}

void TEscritorLinhas::Saltar()
{
    if (m_impressora)
        m_saida.Bytes("\x0c");
}

} // namespace tavoren
