/*
 * Turns the keys typed on a grid into a search over the screen's query. A title click or a key in
 * a new column goes through Buscar, which rewrites the statement and records the column, and
 * Reabrir then runs it with a pattern. The typed text has no copy in the class: it lives in the
 * second panel of the status bar, so a bar with fewer than two panels makes Teclar ignore the
 * keys. m_coluna is -1 until a column is searched, and Abrir goes back to that state whenever the
 * statement is new.
 */
#include "BuscaIncrementalGrade.h"

#include "ConsultaBusca.h"
#include "framework/data/EventosConsulta.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosTela.h"

namespace tavoren {

TBuscaIncrementalGrade::TBuscaIncrementalGrade(TDBGrid* Grade, TQuery& Consulta, TBarraStatus* Barra,
                                               TOpcoesBuscaGrade Opcoes)
    : QObject(Grade), m_grade(Grade), m_consulta(Consulta), m_barra(Barra), m_opcoes(Opcoes)
{
    Grade->OnTitleClick = [this](TDBGrid&, TColumn& c) { SelecionarColuna(c.Index()); };
    TEventosControle::De(Grade)->OnKeyPress = [this](QWidget*, QChar& k) { Teclar(k); };
    if (m_opcoes.EntrarSelecionaColuna)
        Grade->OnColEnter = [this](TDBGrid& g) {
            // Entering the column already searched must not reset the typed text, so only a
            // different one starts a search.
            if (g.SelectedIndex() != m_coluna)
                SelecionarColuna(g.SelectedIndex());
        };
}

void TBuscaIncrementalGrade::Reiniciar()
{
    m_coluna = -1;
    if (m_barra && m_barra->QuantidadePaineis() > 1)
        m_barra->DefinirTextoPainel(1, QString());
}

QString TBuscaIncrementalGrade::Texto() const
{
    return m_barra && m_barra->QuantidadePaineis() > 1 ? m_barra->TextoPainel(1) : QString();
}

bool TBuscaIncrementalGrade::Buscar(int Coluna)
{
    if (!m_grade || !m_consulta.Active() || Coluna < 0 || Coluna >= m_grade->ColumnCount())
        return false;
    TColumn& coluna = *m_grade->Columns(Coluna);
    const TField* campo = coluna.Field();
    TTipoBusca tipo = TTipoBusca::tbTexto;
    if (coluna.FieldName.isEmpty() || !campo || !TipoBuscaCampo(campo->DataType(), tipo))
        return false;
    // The statement is rewritten before anything is recorded; if that throws, m_coluna still names
    // the earlier column.
    const QString sql = ReescreverSQLBusca(m_consulta.SQL(), coluna.FieldName,
                                         m_opcoes.ManterOrdem ? TOrdemBusca::obManter : TOrdemBusca::obAscendente);
    MostrarColunaBusca(coluna, m_barra.data());
    m_tipo = tipo;
    m_inicio = BuscaColuna(coluna.FieldName) & bcInicio;
    m_coluna = Coluna;
    m_consulta.SetSQL(sql);
    return true;
}

void TBuscaIncrementalGrade::Reabrir(const QString& Padrao)
{
    ReabrirPesquisa(m_consulta, Padrao);
}

void TBuscaIncrementalGrade::SelecionarColuna(int Coluna)
{
    try {
        if (Buscar(Coluna))
            Reabrir(QStringLiteral("%"));
        // Done after Buscar has set m_coluna, so the column entry this may raise finds its column
        // already searched and stops.
        if (m_grade && m_grade->SelectedIndex() != Coluna)
            m_grade->SetSelectedIndex(Coluna);
    } catch (const std::exception& e) {
        TratarExcecaoAplicacao(m_grade, e);
    }
}

void TBuscaIncrementalGrade::Teclar(QChar& Key)
{
    const QChar c = Key;
    // Cleared before any early return, so the grid doesn't receive the key.
    Key = QChar();
    if (!m_grade || !m_barra || m_barra->QuantidadePaineis() < 2 || !m_consulta.Active())
        return;
    if (c == QChar(27)) {
        m_consulta.Close();
        m_grade->window()->close();
        return;
    }
    if (c == QChar(13))
        return;
    try {
        // A key in another column moves the search there first; when that column can't be
        // searched, the key is dropped.
        if (m_grade->SelectedIndex() != m_coluna && !Buscar(m_grade->SelectedIndex()))
            return;
        if (!AceitaTeclaBusca(c, m_tipo))
            return;
        QString texto = m_barra->TextoPainel(1);
        if (!EditarTextoBusca(texto, c, m_tipo))
            return;
        m_barra->DefinirTextoPainel(1, texto);
        // Without EspacosCuringa, "ab c" becomes "%ab c%", its blanks kept. The text is escaped,
        // so a typed % counts as a plain character.
        Reabrir(m_opcoes.EspacosCuringa
                    ? MontarPadraoBusca(texto, m_tipo == TTipoBusca::tbTexto && !m_inicio)
                    : QStringLiteral("%") + EscaparLike(texto) + QStringLiteral("%"));
    } catch (const std::exception& e) {
        TratarExcecaoAplicacao(m_grade, e);
    }
}

void TBuscaIncrementalGrade::Abrir(const QString& SQL, const QVariantList& Valores)
{
    m_consulta.Close();
    m_consulta.SetSQL(SQL);
    // Named markers: they keep their values when the typed search rewrites the statement.
    for (int i = 0; i < Valores.size(); ++i)
        m_consulta.ParamByName(QStringLiteral("p%1").arg(i + 1)).Value = Valores[i];
    // Marker 0 is the search pattern, so the first reading has no filter on the text.
    m_consulta.ParamByName(u"0").Value = QStringLiteral("%");
    Reiniciar();
    AbrirDataSet(m_consulta);
}

TBuscaIncrementalGrade* TBuscaIncrementalGrade::LigarEscolha(TDBGrid* Grade, TQuery& Consulta, TBarraStatus* Barra,
                                                             TOpcoesBuscaGrade Opcoes, std::function<void()> Escolher)
{
    Grade->SetReadOnly(true);
    // Must come before OnKeyPress is set below, as the constructor installs its own handler there.
    // The grid is the parent and deletes the search.
    auto* busca = new TBuscaIncrementalGrade(Grade, Consulta, Barra, Opcoes);
    // Enter chooses the row; every other key types into the search.
    TEventosControle::De(Grade)->OnKeyPress = [busca, Escolher](QWidget*, QChar& k) {
        if (k == QChar(13)) {
            k = QChar();
            Escolher();
            return;
        }
        busca->Teclar(k);
    };
    Grade->OnDblClick = [Escolher](TDBGrid&) { Escolher(); };
    return busca;
}

} // namespace tavoren
