#include "UnMemoCRUDHelper.h"

#include "UnValidacoesUtil.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"

#include <QPlainTextEdit>
#include <QTextEdit>

namespace tavoren {

namespace {

void EscreverMemo(QWidget* w, const QString& texto)
{
    if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        p->setPlainText(texto);
    else if (auto* t = qobject_cast<QTextEdit*>(w))
        t->setPlainText(texto);
    else if (w)
        w->setProperty("text", texto);
}

} // namespace

TMemoCRUD::TMemoCRUD(QWidget* Memo, TField& CampoChave, const QString& SQLSelect, const QString& SQLUpdate)
    : m_memo(Memo), m_chave(CampoChave), m_select(SQLSelect), m_update(SQLUpdate)
{
}

void TMemoCRUD::Carregar()
{
    QString texto;
    if (!m_chave.IsNull() && !m_chave.AsString().isEmpty()) {
        const QVariant v = AbrirConsultaValor(m_select, m_chave.AsString());
        texto = v.typeId() == QMetaType::QVariantList ? v.toList().value(0).toString() : v.toString();
    }
    EscreverMemo(m_memo, texto);
    m_texto = TextoControle(m_memo);
}

bool TMemoCRUD::Gravar()
{
    const QString texto = TextoControle(m_memo);
    if (texto == m_texto)
        return false;
    ExecutarComando(m_update, QVariantList{texto, m_chave.AsString()});
    m_texto = texto;
    return true;
}

} // namespace tavoren
