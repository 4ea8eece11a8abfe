#include "RegistrosRFD.h"

#include "VUVuRFD.h"

#include <cmath>

namespace tavoren::rfd {

QString Texto(const QString& Valor, int Largura) { return Valor.leftJustified(Largura, u' ', true); }

QString Inteiro(qint64 Valor, int Largura) { return QString::number(Valor).rightJustified(Largura, u'0', true); }

QString Algarismos(const QString& Valor, int Largura) { return Valor.trimmed().rightJustified(Largura, u'0', true); }

qint64 Centavos(double Valor) { return std::llround(ArredondaABNT(Valor, 2) * 100); }

QString Digitos(const QString& Texto)
{
    QString d;
    for (const QChar c : Texto)
        if (c.isDigit())
            d += c;
    return d.trimmed();
}

QString Numero(double Valor) { return QString::number(Valor, 'g', 15); }

double LerNumero(const QString& Texto)
{
    QString t = Texto.trimmed();
    t.replace(u',', u'.');
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? v : 0;
}

QDateTime LerDataHora(const QString& Texto)
{
    const QString t = Texto.trimmed();
    if (t.size() < 14)
        return {};
    return QDateTime::fromString(t.left(14), QStringLiteral("yyyyMMddhhmmss"));
}

QString EscreverDataHora(const QDateTime& Valor)
{
    return Valor.isValid() ? Valor.toString(QStringLiteral("yyyyMMddhhmmss")) : QStringLiteral("YYYYMMDDhhnnss");
}

int Decimais(double Valor)
{
    const QString t = QString::number(Valor, 'f', 6);
    QString fracao = t.mid(t.indexOf(u'.') + 1);
    while (fracao.endsWith(u'0'))
        fracao.chop(1);
    return std::clamp(int(fracao.size()), 2, 3);
}

QString LinhaE14(const TVUVuRFDCupom& c)
{
    return Inteiro(c.CCF, 6) + Inteiro(c.COO, 6)
           + (c.DataEmissao.isValid() ? c.DataEmissao.toString(QStringLiteral("yyyyMMdd")) : QString(8, u'0'))
           + Inteiro(Centavos(c.SubTotal), 14) + Inteiro(Centavos(c.Desconto), 13) + c.TipoDesconto
           + Inteiro(Centavos(c.Acrescimo), 13) + c.TipoAcrescimo + Inteiro(Centavos(c.TotalLiquido), 14)
           + c.Cancelado() + QString(13, u'0') + c.OrdemDA + Texto(c.NomeConsumidor, 40)
           + c.DoctoConsumidor.rightJustified(14, u'0', true);
}

QString LinhaE15(const TVUVuRFDCupom& c, int i, bool Arredonda)
{
    const TVUVuRFDItemCupom& it = c.Itens[size_t(i)];
    const int dq = Decimais(it.Qtd), dv = Decimais(it.ValorUnitario);
    double total = it.Qtd * it.ValorUnitario - it.Desconto + it.Acrescimo;
    total = Arredonda ? ArredondaABNT(total, 2) : TruncaCasas(total, 2);
    const QString unidade = it.Unidade.trimmed().isEmpty() ? QStringLiteral("UN") : it.Unidade;
    return Inteiro(c.COO, 6) + Inteiro(c.CCF, 6) + Inteiro(i + 1, 3) + Texto(it.Codigo, 14) + Texto(it.Descricao, 100)
           + Inteiro(std::llround(it.Qtd * std::pow(10.0, dq)), 7) + Texto(unidade, 3)
           + Inteiro(std::llround(it.ValorUnitario * std::pow(10.0, dv)), 8) + Inteiro(Centavos(it.Desconto), 8)
           + Inteiro(Centavos(it.Acrescimo), 8) + Inteiro(Centavos(total), 14) + Texto(it.Aliquota, 7)
           + it.Cancelado() + QString(33, u'0') + (Arredonda ? u'A' : u'T') + QString::number(dq)
           + QString::number(dv);
}

QString LinhaE16(int COO, int GNF, int GRG, int CDC, int CRZ, const QString& Denominacao, const QDateTime& DataHora)
{
    return Inteiro(COO, 6) + Inteiro(GNF, 6) + Inteiro(GRG, 6) + Inteiro(CDC, 4) + Inteiro(CRZ, 6)
           + Texto(Denominacao, 2) + DataHora.toString(QStringLiteral("yyyyMMddhhmmss"));
}

QString LinhaE21(int COO, int CCF, int GNF, const QString& FormaPagamento, double Valor)
{
    return Inteiro(COO, 6) + Inteiro(CCF, 6) + Inteiro(GNF, 6) + Texto(FormaPagamento, 15)
           + Inteiro(Centavos(Valor), 13) + u'N' + QString(13, u'0');
}

} // namespace tavoren::rfd
