#pragma once
// The kinds of source document whose installments are finalised, and where each keeps its key, its entry link and
// its finalisation stamp.

#include <QString>

namespace tavoren {

enum class TTipoEfetivacao : unsigned char { NF = 0, SE = 1, CT = 2 };

// "NF", "SE", "CT" (any case) to the kind; any other text sets Ok false and gives NF.
TTipoEfetivacao StrToTipoEfetivacao(const QString& Texto, bool& Ok);

struct TFonteEfetivacao {
    QString Tabela;        // nf, serv, cte
    QString Chave;         // nfcod, servcod, ctecod
    QString Empresa;       // nfempparcod, servempparcod, cteempparcod
    QString UsuarioEfet;   // nfefetusuparcod ...
    QString DataEfet;      // nfefetdt ...
    QString LigacaoConta;  // cprnfcod, cprservcod, cprctecod
};

// The columns of a kind; a value outside the three throws "Não foi possível encontrar o tipo de efetivação".
const TFonteEfetivacao& FonteEfetivacao(TTipoEfetivacao Tipo);

} // namespace tavoren
