#pragma once
// The text form of a document as the generator fills it: the record templates read once from the layout's lines
// ("<KEY> LABEL|FIELD¨|FIELD¨..."), the records a document opens, and the values its fields put in them. A group
// opening with key K appends one record per template of K; a field then fills the newest records of the current
// key only, so an earlier item's record left open is never touched, and finds its place among that record's own
// fields, so a document of any size costs the same per field. Values live apart from the templates until the text
// is finished: a value holding '¨' or '^ID^' is never taken for a placeholder, and '|' or a line break in a value
// becomes a blank, so no value can shift its record's fields.

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace tavoren::dfe {

class TFormatoTXT {
public:
    // Reads `layout` unless it is the layout read last (the same list, or an equal one); a new layout drops the
    // records opened under the old one.
    void UsarLayout(const QStringList& layout);
    // Appends a record for each template of key `chave` (compared in upper case): the key's newest group.
    void IniciarRegistro(QStringView chave);
    // In each record of the newest group of key `chave`, the first field named `campo` (without regard to case)
    // not filled yet takes `valor`.
    void Preencher(QStringView chave, QStringView campo, QStringView valor);
    // The finished text: records none of whose fields was filled are dropped, the first "^ID^" of a record's
    // literal text becomes `idDocumento`, unfilled fields are left empty, each record starts at its label (the
    // label's last letter in lower case when it is longer than two characters, is not "NOTA FISCAL" and does not
    // end in a digit), and records are joined by CR LF. The records are dropped afterwards.
    QString Concluir(const QString& idDocumento);
    void LimparRegistros();
    bool TemRegistros() const { return !m_registros.empty(); }

private:
    struct TModelo {
        // literais[0] is the record up to its first field (its label), literais[i] the text after field i - 1.
        std::vector<QString> literais;
        std::vector<QString> campos; // upper case
    };
    struct TRegistro {
        int modelo;
        int primeiroValor;
    };
    struct TGrupo {
        int primeiro = 0;
        int quantos = 0;
    };

    // The index of a key, -1 when the layout has no template of it.
    int IndiceChave(QStringView chave);

    QStringList m_layout;
    std::vector<TModelo> m_modelos;
    QHash<QString, int> m_chaves;               // key (upper case) -> its index
    std::vector<std::vector<int>> m_modelosDaChave; // templates of each key, in layout order
    std::vector<TGrupo> m_ultimoGrupo;           // newest records of each key
    std::vector<TRegistro> m_registros;
    std::vector<QString> m_valores;
    std::vector<bool> m_preenchido;
    QString m_chaveVista; // the key looked up last, and its index
    int m_indiceVisto = -1;
};

} // namespace tavoren::dfe
