#pragma once
// The cheque layouts of the Bematech printers: per bank, thirteen numbers the printer's cheque command takes as
// thirteen bytes in the same order. Read from section "Formato" of "BemaFi32.ini" in the program's folder (the
// maker's file, found whatever the case of its name), or from the built-in table of 90 banks when there is no file.

#include "devices/VUVuECFDados.h"

#include <QString>

#include <array>

namespace tavoren {

class TVUVuCHQModelo {
public:
    QString Banco;  // three digits
    std::array<int, 13> Numeros{};
};

class TVUVuCHQModelos : public TVUVuLista<TVUVuCHQModelo> {
public:
    // The file's folder; empty: the program's folder.
    QString Pasta;
    // The layout file's path.
    QString NomeArquivo() const;
    // Empties the list and reads the file (the built-in table without one). A file with no valid entry fills the
    // list from the built-in table and then throws EVUVuECFErro naming the file.
    void Carregar();
    // The layout of a bank code (loading the list when empty), or of "000" when the bank has none; nullptr when
    // neither is there. A code that is not a number throws EVUVuECFErro.
    TVUVuCHQModelo* AchaModeloBanco(const QString& Banco);

private:
    void carregarTabela();
    bool adicionar(const QString& Chave, const QString& Valor);
};

} // namespace tavoren
