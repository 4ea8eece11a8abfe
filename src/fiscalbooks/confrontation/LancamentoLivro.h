#pragma once
// The fiscal confrontation's book entries: one line of an accounting office's book (or of the database's side), or
// the sum of several lines of one key, and the list a run keeps of them. A list gives its entries newest first (the
// reverse of the order they were added), and every lookup finds the newest entry of the key; lookups go through
// an index, so a run costs the length of its lists, not their product.

#include <QDate>
#include <QString>

#include <deque>
#include <unordered_map>

namespace tavoren {

struct TLancamentoLivro {
    int codigoCfop = 0;   // 0 when not read
    int numero = 0;       // the document's number; a range record's first
    int numeroFinal = 0;  // a range record's last number (the RTF books); 0 for a single number
    int parceiro = 0;     // par.parcod of the issuer (entries) or addressee (exits); 0 when not found
    int empresa = 0;
    QString serie;
    QString cnpj;
    double valorContabil = 0, baseIcms = 0, aliquota = 0, icms = 0, isento = 0, outros = 0;
    int diaDocumento = 0; // RTF exits only
    QString siglaUf;      // RTF exits only
    QString situacao;     // "EX" cancelled, '' otherwise; RTF exits only

    // The number as the report writes it: "120", or "120-125" for a range.
    QString TextoNumero() const;
};

// Entries key: number, series (exact text), party, company, CFOP. Exits key: the same and the rate (exactly equal).
// A range record matches only the same range.
enum class TChaveLancamento { Entradas, Saidas };

// The month a book file covers.
struct TPeriodoConfronto {
    QDate Inicio, Fim;
    bool Definido() const { return Inicio.isValid() && Fim.isValid(); }
    static TPeriodoConfronto DoMes(int ano, int mes);
};

class TListaLancamentos {
public:
    int Quantidade() const { return int(m_itens.size()); }
    bool Vazia() const { return m_itens.empty(); }
    // The i-th entry from the front (0: the newest).
    const TLancamentoLivro& Item(int i) const { return m_itens[m_itens.size() - 1 - size_t(i)]; }
    TLancamentoLivro& Item(int i) { return m_itens[m_itens.size() - 1 - size_t(i)]; }

    // The newest entry whose key equals the model's; nullptr when none.
    const TLancamentoLivro* Localizar(TChaveLancamento chave, const TLancamentoLivro& modelo) const;
    // The first level that finds one: the key; number, series, party, company, CFOP; number, series, party,
    // company; number, series, party; number, series; number alone. nullptr when not even the number is there.
    const TLancamentoLivro* LocalizarAproximado(TChaveLancamento chave, const TLancamentoLivro& modelo) const;
    // Adds the line's amounts to the entry of its key (its rate, CNPJ, day, state and situation stay the first
    // line's), or puts a copy of the line in front.
    void Acumular(TChaveLancamento chave, const TLancamentoLivro& linha);

private:
    enum TNivel { Saidas, Entradas, SemCfop, SemEmpresa, SemParceiro, SoNumero, QuantidadeNiveis };
    struct TChaveIndice {
        int nivel, numero, numeroFinal, parceiro, empresa, cfop;
        double aliquota;
        QString serie;
        bool operator==(const TChaveIndice&) const = default;
    };
    struct THashChave {
        size_t operator()(const TChaveIndice& c) const;
    };
    static TChaveIndice Chave(int nivel, const TLancamentoLivro& l);
    // A level is indexed the first time it is asked for (a run of the "PRN" layouts asks for its key only), and
    // kept up to date from then on.
    void Indexar(int nivel) const;
    const TLancamentoLivro* Buscar(int nivel, const TLancamentoLivro& modelo) const;

    std::deque<TLancamentoLivro> m_itens; // in the order added; references stay valid as it grows
    // Per level: the newest entry of each key.
    mutable std::unordered_map<TChaveIndice, size_t, THashChave> m_indice;
    mutable unsigned m_niveis = 0; // the levels indexed, one bit each
};

const TLancamentoLivro* LocalizarLancamento(const TListaLancamentos& lista, TChaveLancamento chave,
                                            const TLancamentoLivro& modelo);
const TLancamentoLivro* LocalizarLancamentoAproximado(const TListaLancamentos& lista, TChaveLancamento chave,
                                                      const TLancamentoLivro& modelo);
void AcumularLancamento(TListaLancamentos& lista, TChaveLancamento chave, const TLancamentoLivro& linha);

} // namespace tavoren
