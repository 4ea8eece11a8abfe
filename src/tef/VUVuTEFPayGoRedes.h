#pragma once
// The acquirer networks of the PayGo clients: the file-exchange client reports a network by its code, the PayGo Web
// library by its name; the NFC-e card data needs the brand, the acquirer's CNPJ and the acquirer code of the fiscal
// layout. The rows ship with the program; a "RedesPayGo.txt" in the program's folder replaces them whole.

#include <QString>

#include <vector>

namespace tavoren {

struct TVUVuTEFPayGoRede {
    int CodigoPayGo = 0;
    QString NomePayGoIP;
    QString NomePayGoWeb;
    int CodigoSATCFe = 999;
    QString CNPJ;  // as written
};

class TVUVuTEFPayGoTabelaRedes {
public:
    TVUVuTEFPayGoTabelaRedes();

    QString ArquivoRedes;  // the program's folder followed by "RedesPayGo.txt"
    QString NomeRecurso = QStringLiteral("RedesPayGo");
    bool Carregada = false;

    // Empties the table and reads the file, or the built-in rows when there is no file; whether a source was read.
    bool Carregar();
    const TVUVuTEFPayGoRede* BuscarPorCodigo(int Codigo);
    // By the name the PayGo Web library reports, ignoring case and surrounding blanks; the first in file order.
    const TVUVuTEFPayGoRede* BuscarPorNome(const QString& Nome);
    int Count() const { return int(m_redes.size()); }

private:
    std::vector<TVUVuTEFPayGoRede> m_redes;
};

// The program's one table, loaded on its first lookup.
TVUVuTEFPayGoTabelaRedes& TabelaRedesPayGo();

} // namespace tavoren
