/*
 * Drives the rules grid: it paints rows without a rule in red, opens the value columns for editing
 * and repeats a value over many rows. GuardarValoresLidos must run after each selection and before
 * any edit, as it takes the snapshot that AntesGravarLinha compares with. F7 and F8 reach Repetir,
 * which posts row by row through Copiar, so a repeated value is marked by the same before-post
 * step as a typed one. All of this works on one shared dataset, whose filter and position are
 * restored after a walk over every key.
 */
#include "UnGradeRegras.h"

#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/FormAguarde.h"

#include <QApplication>
#include <QProgressBar>

namespace tavoren {

// The grid is the QObject parent and deletes this object with itself. The dataset is held by
// reference, so it must outlive the grid's painting and key events.
TGradeRegras::TGradeRegras(TDBGrid* Grade, TDataSet& Regras, TConfiguracaoGradeRegras Configuracao)
    : QObject(Grade), m_grade(Grade), m_regras(Regras), m_config(std::move(Configuracao))
{
    m_grade->OnDrawColumnCell = [this](TDBGrid& grade, QPainter& canvas, const QRect& rect, int linha, int,
                                       TColumn& coluna, bool selecionada) {
        // Read by row number, so painting does not move the dataset's current row.
        const QString presente =
            m_regras.RecordValue(linha, m_regras.FieldByName(m_config.CampoPresente).Index()).toString();
        grade.DefaultDrawColumnCell(canvas, rect, linha, coluna, selecionada,
                                    presente == QLatin1String("S") ? QColor() : QColor(Qt::red));
    };
    TEventosControle::De(m_grade)->OnKeyDown = [this](QWidget*, int& tecla, Qt::KeyboardModifiers estado) {
        if (!m_editando || (tecla != Qt::Key_F7 && tecla != Qt::Key_F8))
            return;
        if (!m_config.ColunasValor.isEmpty() && m_config.CamposRepetidos.isEmpty()) {
            const TColumn* atual = m_grade->SelectedColumn();
            const auto coluna = std::find_if(m_config.ColunasValor.cbegin(), m_config.ColunasValor.cend(),
                                             [&](const auto& c) { return atual && atual->FieldName == c.first; });
            // Leaves before the key is cleared, so on a column that holds no value F7 and F8 stay
            // unhandled.
            if (coluna == m_config.ColunasValor.cend())
                return;
            m_config.CampoValor = coluna->first;
            m_config.CampoDescricao = coluna->second;
        }
        const bool sobrescrever = tecla == Qt::Key_F7;
        // Marks the key as handled, so nothing else acts on it after the repeat.
        tecla = 0;
        Repetir(sobrescrever, estado & Qt::ControlModifier);
    };
}

void TGradeRegras::DefinirEdicao(bool Editando)
{
    m_editando = Editando;
    QStringList valores{m_config.CampoValor};
    for (const auto& c : m_config.ColunasValor)
        valores << c.first;
    // A configured field without a column in this grid is skipped.
    for (const QString& v : valores)
        if (TColumn* c = m_grade->ColumnByFieldName(v)) {
            c->SetReadOnly(!Editando);
            c->SetColor(Editando ? QColor(Qt::white) : QApplication::palette().color(QPalette::ToolTipBase));
        }
    m_grade->viewport()->update();
}

void TGradeRegras::FiltrarChave(const QVariant& Chave)
{
    // A key of text (an NCM) is compared as text: "07133399" is not the number 7133399.
    const QString valor = Chave.typeId() == QMetaType::QString
                              ? QLatin1Char('\'') + Chave.toString().replace(QLatin1Char('\''), QStringLiteral("''"))
                                    + QLatin1Char('\'')
                              : QString::number(Chave.toInt());
    // Gives for example "procod = 42". The filter depends on the key alone, so posting a new value
    // never drops a row from the view during a repeat.
    m_regras.SetFilter(QStringLiteral("%1 = %2").arg(m_config.CampoChave, valor));
    m_regras.SetFiltered(true);
}

// Joins the key and the row's fields into one text, such as "42|1|SP|RJ". CamposLinha must tell a
// key's rows apart, or two of them would share one read value.
QString TGradeRegras::ChaveLinha(TDataSet& d) const
{
    QString k = d.FieldByName(m_config.CampoChave).AsString();
    for (const QString& c : m_config.CamposLinha)
        k += QLatin1Char('|') + d.FieldByName(c).AsString();
    return k;
}

void TGradeRegras::GuardarValoresLidos()
{
    m_lidos.clear();
    // The walk has to cover every key, not just the one shown. Both guards undo themselves on
    // leaving, after the bookmark has been restored.
    TFiltroDesligado semFiltro(m_regras);
    TControlesDesligados desligados(m_regras);
    const TBookmark marca = m_regras.GetBookmark();
    for (m_regras.First(); !m_regras.Eof(); m_regras.Next())
        m_lidos.insert(ChaveLinha(m_regras), m_regras.FieldByName(m_config.CampoValor).AsInteger());
    if (m_regras.BookmarkValid(marca))
        m_regras.GotoBookmark(marca);
}

void TGradeRegras::AntesGravarLinha(TDataSet& d)
{
    TField& valor = d.FieldByName(m_config.CampoValor);
    // An empty value and 0 both mean no rule, so clearing a row that had none is not a change.
    const int v = valor.IsNull() ? 0 : valor.AsInteger();
    // The mark is set here but not taken back: a row read as 5, changed to 7 and then returned to
    // 5 stays marked and is written with its old value.
    if (v != m_lidos.value(ChaveLinha(d), 0))
        d.FieldByName(m_config.CampoAlterado).SetAsString(QStringLiteral("S"));
    if (v <= 0)
        d.FieldByName(m_config.CampoDescricao).Clear();
    // Kept in step with the value, as the red drawing and F8's choice of rows both depend on it.
    d.FieldByName(m_config.CampoPresente).SetAsString(v > 0 ? QStringLiteral("S") : QStringLiteral("N"));
}

void TGradeRegras::Copiar(const QStringList& Campos, const QVariantList& Valores, bool Sobrescrever)
{
    if (!Sobrescrever && m_regras.FieldByName(m_config.CampoPresente).AsString() == QLatin1String("S"))
        return;
    // Edit and Post for each row make the before-post step run, which sets the changed mark and
    // the presence flag.
    m_regras.Edit();
    for (int i = 0; i < Campos.size(); ++i)
        m_regras.FieldByName(Campos[i]).SetValue(Valores[i]);
    m_regras.Post();
}

bool TGradeRegras::Repetir(bool Sobrescrever, bool Todas)
{
    if (!m_editando || !m_regras.Active() || m_regras.IsEmpty())
        return false;
    // Stores a value still being typed, so that it is the one copied and is not left pending when
    // the walk moves on.
    if (m_regras.IsEditing())
        m_regras.Post();
    if (MostrarMensagem(Todas ? m_config.PerguntaTodas : m_config.PerguntaChave, tmConfirmacao) != mrYes)
        return false;
    const QStringList campos = m_config.CamposRepetidos.isEmpty()
                                   ? QStringList{m_config.CampoValor, m_config.CampoDescricao}
                                   : m_config.CamposRepetidos;
    // Taken before the walk, which leaves the source row.
    QVariantList valores;
    for (const QString& c : campos)
        valores << m_regras.FieldByName(c).Value();
    const TBookmark origem = m_regras.GetBookmark();
    {
        TControlesDesligados desligados(m_regras);
        // The active filter limits this walk to the current key; the other branch lifts it to
        // reach every key.
        if (!Todas) {
            for (m_regras.First(); !m_regras.Eof(); m_regras.Next())
                Copiar(campos, valores, Sobrescrever);
        } else {
            TAguarde aguarde(2);
            TFiltroDesligado semFiltro(m_regras);
            QProgressBar* progresso = FormAguarde() ? FormAguarde()->Animate1 : nullptr;
            const int total = m_regras.RecordCount();
            if (progresso)
                progresso->setRange(0, total);
            int feitas = 0;
            for (m_regras.First(); !m_regras.Eof(); m_regras.Next()) {
                Copiar(campos, valores, Sobrescrever);
                // The window is refreshed once per 1000 rows: 2500 rows give updates at 1000 and
                // 2000. User input is held back meanwhile, so no click or key can move the dataset
                // in mid-walk.
                if (progresso && ++feitas % 1000 == 0) {
                    progresso->setValue(feitas);
                    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                }
            }
        }
        // By now the filter is back on while the controls are still off, so the grid reappears
        // directly on the row the user started from.
        if (m_regras.BookmarkValid(origem))
            m_regras.GotoBookmark(origem);
    }
    return true;
}

} // namespace tavoren
