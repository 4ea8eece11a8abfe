/*
 * Turns layout lines into templates of literal pieces and field names, then builds a document's
 * text from them. UsarLayout must come first, since it creates the key indexes the other calls
 * look up. IniciarRegistro then opens a group of records, Preencher puts values into it, and
 * Concluir joins literals and values and empties the records. The values and their filled flags
 * are two parallel flat vectors, and each record holds only the position of its first slot.
 */
#include "FormatoTXT.h"

namespace tavoren::dfe {

namespace {

constexpr char16_t kMarca = 0x00A8; // '¨': a field of the layout not filled yet

bool TemMinusculas(QStringView texto)
{
    for (QChar c : texto)
        if (c.isLower())
            return true;
    return false;
}

// The label's last letter in lower case ("C02A" -> "C02a"), as the records of the text form are named.
void AjustarRotulo(QString& inicio)
{
    // The first literal can itself contain '|', so the label is cut at the first one.
    const qsizetype barra = inicio.indexOf(QLatin1Char('|'));
    const qsizetype tamanho = barra >= 0 ? barra : inicio.size();
    const QStringView rotulo = QStringView(inicio).first(tamanho);
    if (tamanho > 2 && rotulo.compare(u"NOTA FISCAL", Qt::CaseInsensitive) != 0 && !rotulo.back().isDigit())
        inicio[tamanho - 1] = inicio[tamanho - 1].toLower();
}

} // namespace

void TFormatoTXT::UsarLayout(const QStringList& layout)
{
    // The held copy shares its storage with the caller's list, and a change to either detaches it,
    // so the same pointer and size prove equality without comparing strings.
    if (layout.constData() == m_layout.constData() && layout.size() == m_layout.size())
        return;
    if (layout == m_layout) {
        // Taking over the equal list's storage lets the next call stop at the pointer test; open
        // records stay.
        m_layout = layout;
        return;
    }
    m_layout = layout;
    m_modelos.clear();
    m_chaves.clear();
    m_modelosDaChave.clear();
    // The remembered index belongs to the old key table and could point to another key or past the
    // end of the new one.
    m_chaveVista.clear();
    m_indiceVisto = -1;
    for (const QString& linha : layout) {
        const qsizetype abre = linha.indexOf(QLatin1Char('<'));
        const qsizetype fecha = abre >= 0 ? linha.indexOf(QLatin1Char('>'), abre + 1) : -1;
        if (fecha < 0)
            continue; // an entry without a key never opens
        const QString chave = linha.mid(abre + 1, fecha - abre - 1).toUpper();
        const QStringView resto = QStringView(linha).sliced(fecha + 1).trimmed();
        TModelo m;
        QString literal;
        qsizetype i = 0;
        // "C02A|CNPJ¨|CPF¨" gives the literals "C02A", "", "" and the fields CNPJ, CPF. A '|'
        // whose text reaches another '|' or the end before a '¨' stays literal: "A|1.0|X¨" gives
        // the literal "A|1.0" and the field X.
        while (i < resto.size()) {
            if (resto[i] == u'|') {
                qsizetype j = i + 1;
                while (j < resto.size() && resto[j] != u'|' && resto[j] != kMarca)
                    ++j;
                if (j < resto.size() && resto[j] == kMarca) {
                    m.literais.push_back(literal);
                    literal.clear();
                    m.campos.push_back(resto.sliced(i + 1, j - i - 1).toString().toUpper());
                    i = j + 1;
                    continue;
                }
            }
            literal += resto[i];
            ++i;
        }
        // Pushed even when empty, so there is always one literal more than fields, as Concluir
        // expects.
        m.literais.push_back(literal);
        AjustarRotulo(m.literais.front());
        auto it = m_chaves.constFind(chave);
        if (it == m_chaves.constEnd()) {
            it = m_chaves.insert(chave, int(m_modelosDaChave.size()));
            m_modelosDaChave.emplace_back();
        }
        m_modelosDaChave[std::size_t(it.value())].push_back(int(m_modelos.size()));
        m_modelos.push_back(std::move(m));
    }
    LimparRegistros();
}

void TFormatoTXT::LimparRegistros()
{
    m_registros.clear();
    m_valores.clear();
    m_preenchido.clear();
    // Empty groups make Preencher do nothing for a key not opened since.
    m_ultimoGrupo.assign(m_modelosDaChave.size(), TGrupo{});
}

int TFormatoTXT::IndiceChave(QStringView chave)
{
    if (chave == m_chaveVista)
        return m_indiceVisto;
    // Kept as the caller spelled it, so the same spelling matches next time without another
    // upper-casing or hash lookup.
    m_chaveVista = chave.toString();
    const auto it = m_chaves.constFind(TemMinusculas(chave) ? chave.toString().toUpper() : m_chaveVista);
    m_indiceVisto = it == m_chaves.constEnd() ? -1 : it.value();
    return m_indiceVisto;
}

void TFormatoTXT::IniciarRegistro(QStringView chave)
{
    const int k = IndiceChave(chave);
    if (k < 0)
        return;
    TGrupo& g = m_ultimoGrupo[k];
    g.primeiro = int(m_registros.size());
    g.quantos = 0;
    for (int modelo : m_modelosDaChave[k]) {
        // The slot position is taken before the vectors grow: with 5 values stored, a template of
        // 3 fields gets slots 5 to 7.
        m_registros.push_back({modelo, int(m_valores.size())});
        const std::size_t campos = m_modelos[modelo].campos.size();
        m_valores.resize(m_valores.size() + campos);
        m_preenchido.resize(m_preenchido.size() + campos, false);
        ++g.quantos;
    }
}

void TFormatoTXT::Preencher(QStringView chave, QStringView campo, QStringView valor)
{
    const int k = IndiceChave(chave);
    if (k < 0)
        return;
    campo = campo.trimmed();
    const TGrupo g = m_ultimoGrupo[k];
    for (int r = g.primeiro; r < g.primeiro + g.quantos; ++r) {
        const TRegistro& reg = m_registros[r];
        const std::vector<QString>& campos = m_modelos[reg.modelo].campos;
        for (std::size_t i = 0; i < campos.size(); ++i) {
            const std::size_t v = std::size_t(reg.primeiroValor) + i;
            // Skipping filled slots lets a field name repeated in a template take successive
            // values; once all are filled, further values are dropped.
            if (m_preenchido[v] || campos[i].compare(campo, Qt::CaseInsensitive) != 0)
                continue;
            QString& destino = m_valores[v];
            destino = valor.toString();
            for (QChar& c : destino)
                if (c == u'|' || c == u'\r' || c == u'\n')
                    c = u' ';
            // Set for an empty value too, which is enough to keep the record in Concluir.
            m_preenchido[v] = true;
            break;
        }
    }
}

QString TFormatoTXT::Concluir(const QString& idDocumento)
{
    QString texto;
    bool primeira = true;
    for (const TRegistro& reg : m_registros) {
        const TModelo& m = m_modelos[reg.modelo];
        // A template without fields has nothing to fill, so its record is always written.
        if (!m.campos.empty()) {
            bool algum = false;
            for (std::size_t i = 0; i < m.campos.size() && !algum; ++i)
                algum = m_preenchido[std::size_t(reg.primeiroValor) + i];
            if (!algum)
                continue;
        }
        QString linha;
        bool idTrocado = false;
        for (std::size_t i = 0; i < m.literais.size(); ++i) {
            if (i > 0) {
                // Puts back the '|' that parsing took out with the field: "C02a" with two fields
                // and only the first filled, with 1, becomes "C02a|1|".
                linha += u'|';
                linha += m_valores[std::size_t(reg.primeiroValor) + i - 1];
            }
            const QString& literal = m.literais[i];
            const qsizetype id = idTrocado ? -1 : literal.indexOf(QLatin1String("^ID^"));
            if (id >= 0) {
                linha += QStringView(literal).first(id);
                linha += idDocumento;
                linha += QStringView(literal).sliced(id + 4);
                idTrocado = true;
            } else {
                linha += literal;
            }
        }
        if (!primeira)
            texto += QLatin1String("\r\n");
        // Trimming the whole record also removes blanks at the end of a last value.
        texto += QStringView(linha).trimmed();
        primeira = false;
    }
    // Templates and key indexes remain, so another document can start under the same layout.
    LimparRegistros();
    return texto;
}

} // namespace tavoren::dfe
