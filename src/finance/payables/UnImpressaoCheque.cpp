/*
 * Prints a cheque as ESC/P bytes placed by character position. The bank number picks a row of the
 * layout table, and ImprimirChequeBanco prepares the printer, builds value, words, payee and date
 * from that row in one buffer and sends it in a single call. A bank without a layout yields false
 * before anything reaches the printer.
 */
#include "UnImpressaoCheque.h"

#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/routines/ImpressaoTexto.h"
#include "framework/widgets/EventosFormulario.h"

namespace tavoren {

namespace {

// ESC/P: the control bytes the layouts use.
constexpr char ESC = 0x1b, SO = 0x0e, DC4 = 0x14, FF = 0x0c, SI = 0x0f;
const QByteArray kFim = QByteArrayLiteral("\r\n");

QByteArray Esc(char c) { return QByteArray(1, ESC) + c; }

// How each layout differs (the table of the forms).
struct TLayoutCheque {
    char Avanco;              // n of ESC J n
    int LarguraValor;
    bool ValorLinhaPropria;   // SO and a blank alone on a line, the value on the next (C)
    bool Espacamento;         // ESC 1 / ESC 0 around the words (D)
    int Recuo, LarguraExtenso;
    int RecuoExtensoRepetido; // C: each words line indented and printed twice
    bool LinhaAposExtenso;
    int RecuoNominal, LarguraNominal;
    int LarguraNominalRepetido; // C: the payee again
    int Municipio, Dia, Mes, Ano;
    int LinhasFinais;
};

// Banks may share a layout: 1 and 3 both use a. The rows are filled by position, so a field added
// to TLayoutCheque must be added at the same place in all four.
const TLayoutCheque* Layout(int Banco)
{
    static const TLayoutCheque a{1, 53, false, false, 12, 100, 0, false, 3, 110, 0, 67, 7, 21, 12, 8};
    static const TLayoutCheque b{2, 52, false, false, 10, 100, 0, false, 0, 110, 0, 65, 9, 22, 8, 6};
    static const TLayoutCheque c{2, 76, true, false, 5, 62, 10, true, 10, 62, 72, 48, 5, 16, 8, 6};
    static const TLayoutCheque d{1, 52, false, true, 12, 92, 0, true, 0, 110, 0, 69, 5, 21, 9, 7};
    switch (Banco) {
    case 1:
    case 3:
        return &a;
    case 237:
    case 399:
        return &b;
    case 70:
        return &c;
    case 341:
        return &d;
    default:
        return nullptr;
    }
}

// Accents go first, so letters fit one byte each and the widths counted in characters hold on
// paper.
QByteArray Texto(const QString& t) { return RemoverAcentos(t).toLatin1(); }

} // namespace

// Cuts the indented words into lines of exactly Largura characters, at the width and not between
// words. The rest is filled with "-x-x": with Recuo 2 and Largura 10, "UM REAL" gives "  UM
// REAL-", and a second line is "-x-x-x-x-x". The indent affects the first line alone.
QStringList MontarExtensoCheque(TDecimal Valor, int Recuo, int Largura, int Linhas)
{
    const QString texto = QString(qMax(0, Recuo), u' ') +
                          RemoverAcentos(EscreverPorExtenso(true, double(Valor.Decimilesimos()) / 10000.0)).toUpper();
    QStringList linhas;
    for (int i = 0; i < Linhas; ++i) {
        QString linha = texto.mid(qsizetype(i) * Largura, Largura);
        for (int j = 0; linha.size() < Largura; ++j)
            linha += j % 2 == 0 ? u'-' : u'x';
        linhas << linha;
    }
    return linhas;
}

// Shares the lookup with ImprimirChequeBanco, so the two agree on which banks can be printed.
bool LayoutChequeConfigurado(int Banco) { return Layout(Banco) != nullptr; }

bool ImprimirChequeBanco(TImpressaoTexto& Impressao, const TDadosImpressaoCheque& C)
{
    const TLayoutCheque* l = Layout(C.Banco);
    if (!l)
        return false;
    // The zero is added as a char because a plain string literal would end at it.
    Impressao.Preparar(Esc('J') + l->Avanco + Esc('x') + '\0' + Esc('P') + Esc(SI) + Esc('0'));
    QByteArray s;
    const QByteArray branca = QByteArrayLiteral(" ") + kFim;
    if (l->Espacamento)
        s += Esc('1');

    const QString valor = FormatFloat(QString::fromLatin1(kFormatoDinheiro), double(C.Valor.Decimilesimos()) / 10000.0);
    if (l->ValorLinhaPropria)
        s += QByteArray(1, SO) + ' ' + kFim + Texto(AlinharTexto(valor, l->LarguraValor, u'd', false)) + kFim;
    else
        s += QByteArray(1, SO) + Texto(AlinharTexto(valor, l->LarguraValor, u'd', false)) + kFim;
    s += QByteArray(1, DC4) + (l->Espacamento ? Esc('0') : QByteArray()) + ' ' + kFim;

    const QStringList extenso = MontarExtensoCheque(C.Valor, l->Recuo, l->LarguraExtenso, 2);
    for (int i = 0; i < extenso.size(); ++i) {
        if (l->Espacamento && i == 0)
            s += Esc('1');
        if (l->RecuoExtensoRepetido > 0) {
            s += QByteArray(l->RecuoExtensoRepetido, ' ') + Texto(extenso[i]) + kFim;
            s += Texto(extenso[i]) + kFim;
        } else {
            s += Texto(extenso[i]) + kFim;
        }
        s += branca;
    }
    if (l->LinhaAposExtenso)
        s += branca;
    if (l->Espacamento)
        s += Esc('0');

    const QString nominal = C.Nominal.trimmed();
    s += QByteArray(l->RecuoNominal, ' ') + Texto(AlinharTexto(nominal, l->LarguraNominal, u'e', true)) + kFim;
    if (l->LarguraNominalRepetido > 0)
        s += Texto(AlinharTexto(nominal, l->LarguraNominalRepetido, u'e', true)) + kFim;
    s += branca;

    // The four widths form one line, 67 + 7 + 21 + 12 = 107 characters in layout a, so changing
    // one shifts what follows it.
    const QString data = AlinharTexto(C.Municipio.toUpper(), l->Municipio, u'd', true) +
                         AlinharTexto(C.Data.toString(QStringLiteral("dd")), l->Dia, u'c', true) +
                         AlinharTexto(ObterNomeMes(C.Data.month()).toUpper(), l->Mes, u'c', true) +
                         AlinharTexto(QString::number(C.Data.year()), l->Ano, u'd', true);
    s += Texto(data) + kFim;
    for (int i = 0; i < l->LinhasFinais; ++i)
        s += branca;
    s += QByteArray(1, FF) + kFim;
    Impressao.Bytes(s);
    return true;
}

} // namespace tavoren
