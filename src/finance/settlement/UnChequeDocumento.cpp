/*
 * Checks a cheque number typed or scanned into a document row. ValidarNumeroCheque passes over
 * rows that need no check, then either spreads a CMC-7 band over the row's fields or holds the
 * text to six digits.
 */
#include "UnChequeDocumento.h"

#include "framework/crud/EventosDocumento.h"
#include "framework/data/EventosConsulta.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/ProvedorRespostas.h"

namespace tavoren {

namespace {
// One text for the whole program, shared by the grids that set it.
QString& Ultimo()
{
    static QString texto;
    return texto;
}

bool FormaDeBanda(const QString& t)
{
    // The length comes first, so the positions read below exist.
    if (t.size() != 34)
        return false;
    const auto em = [&t](int i, const char* aceitos) { return QByteArray(aceitos).contains(char(t.at(i).unicode())); };
    return em(0, ".<") && em(9, ".<") && em(20, ".>") && em(33, ".:<?C");
}
} // namespace

QString UltimoNumeroDocumento() { return Ultimo(); }
void DefinirUltimoNumeroDocumento(const QString& Texto) { Ultimo() = Texto; }

void ValidarNumeroCheque(TField& Numero, int TipoCobranca, TField& Banco, TField& Agencia, TField& Conta)
{
    if (UltimoNumeroDocumento().isEmpty())
        return;
    if (DocumentoTipoCobranca(TipoCobranca) != QLatin1String("CH"))
        return;
    const QString texto = Numero.AsString();
    if (FormaDeBanda(texto)) {
        const QVariantList partes = InterpretarCMC7(texto).toList();
        if (partes.size() < 4) {
            // Emptied before Abort, which throws and ends the method.
            Numero.Clear();
            Abort();
        }
        Banco.SetAsString(partes.at(0).toString());
        Agencia.SetAsString(partes.at(1).toString());
        Conta.SetAsString(partes.at(2).toString());
        Numero.SetAsString(partes.at(3).toString());
        return;
    }
    bool inteiro = false;
    const qlonglong n = texto.toLongLong(&inteiro);
    // "000123" passes; "123" fails on its length and "000000" on its value.
    if (!inteiro || n == 0 || texto.size() != 6) {
        MostrarMensagem(QStringLiteral("O Número do cheque deve ter um formato de 6 dígitos - 000000."), tmInformacao);
        Numero.Clear();
        Abort();
    }
}

} // namespace tavoren
