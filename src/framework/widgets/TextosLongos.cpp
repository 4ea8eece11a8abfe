/*
 * Loads a row's memo columns with one SELECT and writes each changed one with its own UPDATE. The
 * loaded texts are kept in a list parallel to the memo pairs, and saving compares against it by
 * index.
 */
#include "TextosLongos.h"

#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosMembros.h"

#include <QPlainTextEdit>

namespace tavoren {

TTextosLongos::TTextosLongos(QString tabela, QString chave, QList<QPair<QPlainTextEdit*, QString>> textos)
    : m_tabela(std::move(tabela)), m_chave(std::move(chave)), m_textos(std::move(textos))
{
}

void TTextosLongos::Carregar(const QVariant& codigo)
{
    QVariantList linha;
    // With an empty code no query runs; the row stays empty and every memo receives an empty text.
    if (!VarianteVazia(codigo)) {
        QStringList colunas;
        for (const auto& t : m_textos)
            colunas << t.second;
        const QVariant r = AbrirConsultaValor(QStringLiteral("select %1 from %2 where %3 = :0")
                                                  .arg(colunas.join(u','), m_tabela, m_chave),
                                              codigo);
        // A single column may arrive as a bare value; it is wrapped so that indexing works the
        // same.
        linha = r.typeId() == QMetaType::QVariantList ? r.toList() : QVariantList{r};
    }
    m_carregados.clear();
    for (int i = 0; i < m_textos.size(); ++i) {
        m_carregados << linha.value(i).toString();
        m_textos[i].first->setPlainText(m_carregados.last());
    }
}

void TTextosLongos::Gravar(const QVariant& codigo, const QList<QPlainTextEdit*>& sempre)
{
    for (int i = 0; i < m_textos.size(); ++i) {
        QPlainTextEdit* memo = m_textos[i].first;
        const QString texto = memo->toPlainText();
        // The loaded texts are not updated here, so a save that is rolled back and repeated writes
        // the same changes again; Confirmar moves them forward.
        if (texto != m_carregados.value(i) || sempre.contains(memo))
            ExecutarComando(QStringLiteral("update %1 set %2 = :0 where %3 = :1").arg(m_tabela, m_textos[i].second, m_chave),
                            QVariantList{texto, codigo});
    }
}

void TTextosLongos::Confirmar()
{
    m_carregados.clear();
    for (const auto& t : m_textos)
        m_carregados << t.first->toPlainText();
}

void TTextosLongos::Acompanhar(TDataSet& DataSet)
{
    // An empty dataset has no key to read, so an empty code is passed and the memos are cleared.
    const auto carregar = [this](TDataSet& d) { Carregar(d.IsEmpty() ? QVariant() : d[m_chave].Value()); };
    EncadearEvento(DataSet.AfterScroll, carregar);
    EncadearEvento(DataSet.AfterCancel, carregar);
}

} // namespace tavoren
