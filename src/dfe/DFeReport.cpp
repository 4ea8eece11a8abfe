/*
 * Turns the print settings of a fiscal document into what a layout uses: the PDF folder and file
 * name, and numbers in Brazilian form. The two path setters work together: a folder inside a
 * document name moves the PDF folder, and a file name inside a path becomes the document name.
 * Formatting with decimals goes through FormatarNumeroBR, with a mask taken from CasasDecimais or
 * built from its counts.
 */
#include "DFeReport.h"

#include "DFeUtil.h"

#include "framework/data/FormatoNumero.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace tavoren::dfe {

namespace {

QString ComBarra(const QString& pasta)
{
    return pasta.endsWith(QLatin1Char('/')) ? pasta : pasta + QLatin1Char('/');
}

} // namespace

void TCasasDecimais::setqCom(int v)
{
    // Out-of-range counts are clamped, not refused: 7 is stored as 4 and -1 as 0.
    m_qCom = std::clamp(v, 0, 4);
}

void TCasasDecimais::setvUnCom(int v)
{
    m_vUnCom = std::clamp(v, 0, 10);
}

void TCasasDecimais::setAliquota(int v)
{
    m_aliquota = std::clamp(v, 0, 4);
}

QString MascaraCasasDecimais(int casas)
{
    if (casas < 1)
        return QStringLiteral("0");
    // The leading comma asks for thousands separators; 3 decimals give ",0.000".
    return QStringLiteral(",0.") + QString(casas, QLatin1Char('0'));
}

QString FormatarNumeroBR(double valor, const QString& mascara)
{
    return FormatFloat(mascara.isEmpty() ? QStringLiteral(",0.00") : mascara, valor, SeparadorDecimal,
                       SeparadorMilhar);
}

TVUVuDFeReport::TVUVuDFeReport(QObject* parent)
    : QObject(parent), Sistema(QStringLiteral("Tavoren - sistema integrado de gestão"))
{
}

void TVUVuDFeReport::setNumCopias(int v)
{
    if (v >= 0)
        m_numCopias = v;
}

void TVUVuDFeReport::setNomeDocumento(const QString& v)
{
    if (v == m_nomeDocumento)
        return;
    QString nome = v.trimmed();
    const qsizetype barra = nome.lastIndexOf(QLatin1Char('/'));
    // "notas/a" stores the folder "notas/" and goes on with the name "a", which becomes "a.pdf".
    if (barra >= 0) {
        m_pathPDF = ComBarra(nome.left(barra));
        nome = nome.mid(barra + 1);
    }
    // Tested after the folder was taken, so "notas/" changes the folder and keeps the stored name.
    if (nome.isEmpty())
        return;
    if (QFileInfo(nome).suffix().isEmpty())
        nome += QStringLiteral(".pdf");
    m_nomeDocumento = nome;
}

QString TVUVuDFeReport::PathPDF()
{
    QString pasta = m_pathPDF.trimmed();
    if (pasta.isEmpty())
        pasta = ComBarra(PastaProgramaDFe()) + QStringLiteral("pdf/");
    // Added to the local copy at each call; m_pathPDF stays as it was, so sub-folders do not pile
    // up.
    if (UsaSeparadorPathPDF)
        pasta = ComBarra(ComplementarPathPDF(pasta));
    return pasta;
}

void TVUVuDFeReport::setPathPDF(const QString& v)
{
    if (v == m_pathPDF)
        return;
    const QString texto = v.trimmed();
    QString pasta = texto;
    QString nome;
    const qsizetype barra = texto.lastIndexOf(QLatin1Char('/'));
    if (!QFileInfo(texto.mid(barra + 1)).suffix().isEmpty()) {
        pasta = barra >= 0 ? texto.left(barra) : QString();
        nome = texto.mid(barra + 1);
    }
    if (!pasta.isEmpty())
        m_pathPDF = ComBarra(pasta);
    if (!nome.isEmpty())
        setNomeDocumento(nome);
}

QString TVUVuDFeReport::ComplementarPathPDF(const QString& pasta)
{
    return pasta;
}

QString TVUVuDFeReport::FormatarQuantidade(double valor, bool forcarDecimais)
{
    double inteiro = 0;
    // modf keeps the sign, so without forcarDecimais a negative fraction such as -1.5 takes the
    // plain form below.
    if (std::modf(valor, &inteiro) > 0 || forcarDecimais) {
        if (CasasDecimais.Formato == tdetMascara)
            return FormatarNumeroBR(valor, CasasDecimais.MaskqCom);
        return FormatarNumeroBR(valor, MascaraCasasDecimais(CasasDecimais.qCom()));
    }
    return FloatToStr(valor);
}

QString TVUVuDFeReport::FormatarValorUnitario(double valor)
{
    if (CasasDecimais.Formato == tdetMascara)
        return FormatarNumeroBR(valor, CasasDecimais.MaskvUnCom);
    return FormatarNumeroBR(valor, MascaraCasasDecimais(CasasDecimais.vUnCom()));
}

QString TVUVuDFeReport::FormatarAliquota(double valor)
{
    if (CasasDecimais.Formato == tdetMascara)
        return FormatarNumeroBR(valor, CasasDecimais.MaskAliquota);
    return FormatarNumeroBR(valor, MascaraCasasDecimais(CasasDecimais.Aliquota()));
}

} // namespace tavoren::dfe
