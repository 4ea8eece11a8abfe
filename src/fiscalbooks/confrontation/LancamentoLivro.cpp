/*
 * Builds book entries and keeps them in a list whose index answers both exact and loosened
 * lookups. Acumular merges a line into the entry of its key or appends it, and Buscar serves the
 * lookups at one key level. The six levels share one hash map, which stores positions in the deque
 * and gains a level on its first use. Entries are appended and stay in place, so stored positions
 * and returned pointers hold while the list grows.
 */
#include "LancamentoLivro.h"

#include <QHashFunctions>

namespace tavoren {

QString TLancamentoLivro::TextoNumero() const
{
    return numeroFinal > numero ? QString::number(numero) + u'-' + QString::number(numeroFinal)
                                : QString::number(numero);
}

TPeriodoConfronto TPeriodoConfronto::DoMes(int ano, int mes)
{
    // A month outside the calendar leaves both dates null, so Definido() is false. For 2024 and 2
    // the start is 2024-02-01 and the end is 2024-03-01 less a day, 2024-02-29.
    TPeriodoConfronto p;
    p.Inicio = QDate(ano, mes, 1);
    if (p.Inicio.isValid())
        p.Fim = p.Inicio.addMonths(1).addDays(-1);
    return p;
}

size_t TListaLancamentos::THashChave::operator()(const TChaveIndice& c) const
{
    return qHashMulti(0, c.nivel, c.numero, c.numeroFinal, c.parceiro, c.empresa, c.cfop, c.aliquota, c.serie);
}

// The tests with <= rely on the order of TNivel, from strictest to loosest: SemEmpresa, for
// instance, still keeps party and series but blanks company, CFOP and rate.
TListaLancamentos::TChaveIndice TListaLancamentos::Chave(int nivel, const TLancamentoLivro& l)
{
    // Each level keeps the fields it compares; the others stand as blanks, so one index serves all six.
    return {nivel,
            l.numero,
            l.numeroFinal,
            nivel <= SemEmpresa ? l.parceiro : 0,
            nivel <= SemCfop ? l.empresa : 0,
            nivel <= Entradas ? l.codigoCfop : 0,
            nivel == Saidas ? l.aliquota + 0.0 : 0.0, // + 0.0: -0 and 0 are one rate
            nivel <= SemParceiro ? l.serie : QString()};
}

void TListaLancamentos::Indexar(int nivel) const
{
    if (m_niveis & (1u << nivel))
        return;
    m_niveis |= 1u << nivel;
    for (size_t i = 0; i < m_itens.size(); ++i)
        m_indice[Chave(nivel, m_itens[i])] = i; // oldest first: the newest of a key stays
}

const TLancamentoLivro* TListaLancamentos::Buscar(int nivel, const TLancamentoLivro& modelo) const
{
    // The index is not rebuilt when an entry changes, so the key fields of a stored entry must
    // stay as they were when it was added.
    Indexar(nivel);
    const auto it = m_indice.find(Chave(nivel, modelo));
    return it == m_indice.end() ? nullptr : &m_itens[it->second];
}

const TLancamentoLivro* TListaLancamentos::Localizar(TChaveLancamento chave, const TLancamentoLivro& modelo) const
{
    return Buscar(chave == TChaveLancamento::Saidas ? Saidas : Entradas, modelo);
}

const TLancamentoLivro* TListaLancamentos::LocalizarAproximado(TChaveLancamento chave,
                                                               const TLancamentoLivro& modelo) const
{
    if (const TLancamentoLivro* l = Localizar(chave, modelo))
        return l;
    // Levels are tried from strict to loose, so the closest match wins. For exits the first step
    // drops the rate.
    for (int nivel = Entradas; nivel < QuantidadeNiveis; ++nivel)
        if (const TLancamentoLivro* l = Buscar(nivel, modelo))
            return l;
    return nullptr;
}

void TListaLancamentos::Acumular(TChaveLancamento chave, const TLancamentoLivro& linha)
{
    const int nivel = chave == TChaveLancamento::Saidas ? Saidas : Entradas;
    Indexar(nivel);
    const auto it = m_indice.find(Chave(nivel, linha));
    if (it != m_indice.end()) {
        TLancamentoLivro& l = m_itens[it->second];
        l.valorContabil += linha.valorContabil;
        l.baseIcms += linha.baseIcms;
        l.icms += linha.icms;
        l.isento += linha.isento;
        l.outros += linha.outros;
        return;
    }
    m_itens.push_back(linha);
    const size_t posicao = m_itens.size() - 1;
    // Each level already indexed must learn of the new entry, which replaces an older one of the
    // same key there; a level not yet indexed picks it up when it is built.
    for (int n = 0; n < QuantidadeNiveis; ++n)
        if (m_niveis & (1u << n))
            m_indice[Chave(n, linha)] = posicao;
}

const TLancamentoLivro* LocalizarLancamento(const TListaLancamentos& lista, TChaveLancamento chave,
                                            const TLancamentoLivro& modelo)
{
    return lista.Localizar(chave, modelo);
}

const TLancamentoLivro* LocalizarLancamentoAproximado(const TListaLancamentos& lista, TChaveLancamento chave,
                                                      const TLancamentoLivro& modelo)
{
    return lista.LocalizarAproximado(chave, modelo);
}

void AcumularLancamento(TListaLancamentos& lista, TChaveLancamento chave, const TLancamentoLivro& linha)
{
    lista.Acumular(chave, linha);
}

} // namespace tavoren
