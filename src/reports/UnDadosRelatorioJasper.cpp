/*
 * Turns a report definition into XML text and back, and holds its ordered filter items in memory
 * while they are edited. On reading, Ler builds a small tree of TNo from the text, and Carregar
 * picks elements out of it by name, creates each item through the class table and assigns its
 * properties. Salvar writes the same layout from the items, sending values through Escrever.
 * ClasseItems runs parallel to Items, entry by entry, and reading depends on that, so the methods
 * that add, remove or move items keep the two in step.
 */
#include "UnDadosRelatorioJasper.h"

#include <QHash>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <functional>

namespace tavoren {

namespace {

// Each item kind's list starts with these five, so they hold indexes 0 to 4 in m_valores and a
// kind's own properties start at 5.
const QStringList kBase = {QStringLiteral("Nome"), QStringLiteral("PosX"), QStringLiteral("PosY"),
                           QStringLiteral("Rotulo"), QStringLiteral("Largura")};

// An element of the stored text: its children in order, or its text.
struct TNo {
    QString nome, texto;
    std::vector<TNo> filhos;
    // The first child of that name; later ones with the same name are not seen. The pointer is
    // into this node's vector, so the tree must outlive it.
    const TNo* Filho(const QString& n) const
    {
        for (const TNo& f : filhos)
            if (f.nome == n)
                return &f;
        return nullptr;
    }
    // A missing child and an empty one both give ''. Carregar uses Filho instead where the
    // difference matters.
    QString Texto(const QString& n) const
    {
        const TNo* f = Filho(n);
        return f ? f->texto : QString();
    }
};

// A definition is a few levels deep; anything deeper is not one.
constexpr int kProfundidadeMaxima = 16;

// Builds the tree with a stack of open elements. `raiz` is an artificial node above the document
// element, so the stack is never empty while the reader delivers matched start and end tags.
TNo Ler(const QString& xml)
{
    QXmlStreamReader r(xml);
    TNo raiz;
    std::vector<TNo*> pilha{&raiz};
    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::StartElement: {
            // The stack already holds `raiz`, so an element at depth d finds d entries here: depth
            // 16 is accepted and depth 17 throws.
            if (pilha.size() > kProfundidadeMaxima)
                throw EDefinicaoRelatorio(QStringLiteral("Definição de relatório inválida: aninhamento excessivo."));
            TNo* pai = pilha.back();
            pai->filhos.push_back(TNo{r.name().toString(), {}, {}});
            // The pointer stays valid because a node gets another child only when it is on top of
            // the stack, that is, after its previous child was popped. A reallocation of `filhos`
            // therefore never moves a node that is still open.
            pilha.push_back(&pai->filhos.back());
            break;
        }
        case QXmlStreamReader::EndElement:
            pilha.pop_back();
            break;
        case QXmlStreamReader::Characters:
            // Appended because an element's text may arrive in several pieces. The indentation
            // between elements also lands here, in container nodes whose text is not read.
            pilha.back()->texto += r.text();
            break;
        case QXmlStreamReader::DTD:
            // The definition is written here without one: a document type could only bring entities in.
            throw EDefinicaoRelatorio(QStringLiteral("Definição de relatório inválida: declaração de tipo."));
        default:
            break;
        }
    }
    // A parse error ends the loop through atEnd(), so it must be tested before the partial tree is
    // used.
    if (r.hasError())
        throw EDefinicaoRelatorio(QStringLiteral("Definição de relatório inválida: %1 (linha %2).")
                                      .arg(r.errorString())
                                      .arg(r.lineNumber()));
    if (raiz.filhos.size() != 1 || raiz.filhos.front().nome != QLatin1String("Configuration"))
        throw EDefinicaoRelatorio(QStringLiteral("Definição de relatório inválida: falta o elemento Configuration."));
    return std::move(raiz.filhos.front());
}

// A text element whose carriage returns survive the parser's line-end folding.
void Escrever(QXmlStreamWriter& w, const QString& nome, const QString& valor)
{
    w.writeStartElement(nome);
    // "a\r\nb" splits into "a" and "\nb" and is written as a, the reference &#13;, a line feed and
    // b. Written raw, the CR LF would be read back as a single line feed.
    const QStringList partes = valor.split(QLatin1Char('\r'));
    for (qsizetype i = 0; i < partes.size(); ++i) {
        if (i > 0)
            w.writeEntityReference(QStringLiteral("#13"));
        if (!partes[i].isEmpty())
            w.writeCharacters(partes[i]);
    }
    w.writeEndElement();
}

using TFabrica = std::function<std::unique_ptr<TItemRelatorioJasper>()>;

// The keys must equal what each class returns from Classe(): Salvar stores that name and Carregar
// looks it up here. A new item kind needs an entry, or its definitions cannot be loaded.
const QHash<QString, TFabrica>& Classes()
{
    static const QHash<QString, TFabrica> c = {
        {QStringLiteral("TItemRelatorioJasper"), [] { return std::make_unique<TItemRelatorioJasper>(); }},
        {QStringLiteral("TItemCampoValor"), [] { return std::make_unique<TItemCampoValor>(); }},
        {QStringLiteral("TItemCampoData"), [] { return std::make_unique<TItemCampoData>(); }},
        {QStringLiteral("TItemCampoBusca"), [] { return std::make_unique<TItemCampoBusca>(); }},
        {QStringLiteral("TItemCampoSelecao"), [] { return std::make_unique<TItemCampoSelecao>(); }},
        {QStringLiteral("TItemCampoRadio"), [] { return std::make_unique<TItemCampoRadio>(); }},
    };
    return c;
}

} // namespace

// ---- items ----------------------------------------------------------------------------------------------------------

QStringList TItemRelatorioJasper::Propriedades() const
{
    return kBase;
}

QStringList TItemCampoValor::Propriedades() const
{
    return kBase + QStringList{QStringLiteral("Cor"), QStringLiteral("SomenteNumero")};
}

QStringList TItemCampoSelecao::Propriedades() const
{
    return kBase + QStringList{QStringLiteral("Itens")};
}

TItemCampoRadio::TItemCampoRadio()
{
    // Inside this constructor the virtual Propriedades() already resolves to this class's list, so
    // "Altura" is found at index 6. The defaults remain after loading a definition that lacks
    // these elements.
    AtribuirPropriedade(QStringLiteral("Altura"), QStringLiteral("20"));
    AtribuirPropriedade(QStringLiteral("QtdeColunas"), QStringLiteral("1"));
}

QStringList TItemCampoRadio::Propriedades() const
{
    return kBase + QStringList{QStringLiteral("Itens"), QStringLiteral("Altura"), QStringLiteral("QtdeColunas")};
}

QStringList TItemCampoBusca::Propriedades() const
{
    return kBase + QStringList{QStringLiteral("Largura2"), QStringLiteral("SQL")};
}

// Values are stored by position, and the list grows only as far as needed: setting index 6 on an
// empty item first adds seven empty strings.
void TItemRelatorioJasper::AtribuirPropriedade(const QString& Propriedade, const QString& Valor)
{
    const qsizetype i = Propriedades().indexOf(Propriedade);
    if (i < 0)
        return;
    while (m_valores.size() <= i)
        m_valores << QString();
    m_valores[i] = Valor;
}

QString TItemRelatorioJasper::ObterPropriedade(const QString& Propriedade) const
{
    // An unknown name gives index -1 and a property not yet set may lie past the end; value()
    // returns '' for both.
    return m_valores.value(Propriedades().indexOf(Propriedade));
}

bool TItemRelatorioJasper::PropriedadeGrande(const QString& Propriedade)
{
    return Propriedade == QLatin1String("Itens") || Propriedade == QLatin1String("SQL");
}

int TItemRelatorioJasper::Numero(const QString& Propriedade, int padrao) const
{
    bool ok = false;
    // Blank text, "12,5" or a number too large for an int fails the conversion and gives `padrao`;
    // spaces around the number are accepted.
    const int n = ObterPropriedade(Propriedade).trimmed().toInt(&ok);
    return ok ? n : padrao;
}

QStringList TItemRelatorioJasper::Linhas(const QString& Propriedade) const
{
    QString texto = ObterPropriedade(Propriedade);
    // CR LF is replaced before the lone CR; the other way round, each CR LF would become two
    // breaks. "A\r\n\r\nB\r\n" gives "A", "" and "B": inner empty lines stay, and an empty text
    // gives an empty list.
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList linhas = texto.split(QLatin1Char('\n'));
    while (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    return linhas;
}

QString DescreverTipoItem(const TItemRelatorioJasper* Item)
{
    // A null item takes the empty class name and ends at "Indefinido".
    const QString c = Item ? Item->Classe() : QString();
    if (c == QLatin1String("TItemCampoValor"))
        return QStringLiteral("Campo Valor");
    if (c == QLatin1String("TItemCampoData"))
        return QStringLiteral("Campo de Data ou Período");
    if (c == QLatin1String("TItemCampoSelecao"))
        return QStringLiteral("ComboBox");
    if (c == QLatin1String("TItemCampoRadio"))
        return QStringLiteral("Radio");
    if (c == QLatin1String("TItemCampoBusca"))
        return QStringLiteral("LooKup de Busca");
    return QStringLiteral("Indefinido");
}

// ---- the definition -----------------------------------------------------------------------------------------------

std::unique_ptr<TItemRelatorioJasper> TDadosRelatorioJasper::CriarItem(const QString& Classe)
{
    const auto it = Classes().constFind(Classe);
    return it == Classes().cend() ? nullptr : (*it)();
}

// The class is checked before either list changes, so a refusal leaves the definition as it was.
// Items owns the result; the pointer survives later additions and moves, but not the item's
// removal, Limpar or Carregar.
TItemRelatorioJasper* TDadosRelatorioJasper::AdicionarItem(const QString& Classe)
{
    std::unique_ptr<TItemRelatorioJasper> item = CriarItem(Classe);
    if (!item)
        throw EDefinicaoRelatorio(QStringLiteral("Classe Não Registrada. ") + Classe);
    ClasseItems << Classe;
    Items.push_back(std::move(item));
    return Items.back().get();
}

int TDadosRelatorioJasper::IndiceItem(const QString& Nome) const
{
    for (size_t i = 0; i < Items.size(); ++i)
        if (Items[i]->Nome() == Nome)
            return int(i);
    return -1;
}

TItemRelatorioJasper* TDadosRelatorioJasper::LocalizarItem(const QString& Nome) const
{
    const int i = IndiceItem(Nome);
    return i < 0 ? nullptr : Items[size_t(i)].get();
}

void TDadosRelatorioJasper::RemoverItem(const QString& Nome)
{
    const int i = IndiceItem(Nome);
    if (i < 0)
        return;
    Items.erase(Items.begin() + i);
    AtualizarClasseItems();
}

void TDadosRelatorioJasper::MoverItem(const QString& Nome, int Direcao)
{
    const int i = IndiceItem(Nome);
    const int j = Direcao == 0 ? i - 1 : i + 1;
    // Both tests on the low side are needed: an unknown name moved down gives i = -1 and j = 0,
    // which only `i < 0` stops. The first item moved up gives j = -1.
    if (i < 0 || j < 0 || j >= int(Items.size()))
        return;
    // Only the owning pointers trade places, so pointers to the items held elsewhere remain valid.
    std::swap(Items[size_t(i)], Items[size_t(j)]);
    AtualizarClasseItems();
}

void TDadosRelatorioJasper::AtualizarClasseItems()
{
    // Rebuilt from the items themselves, which makes Items the authority on order and class.
    ClasseItems.clear();
    for (const auto& item : Items)
        ClasseItems << item->Classe();
}

void TDadosRelatorioJasper::Limpar()
{
    Nome.clear();
    Arquivo.clear();
    Jasper.clear();
    ClasseItems.clear();
    Items.clear();
}

QString TDadosRelatorioJasper::Salvar() const
{
    QString xml;
    QXmlStreamWriter w(&xml);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(2);
    w.writeStartElement(QStringLiteral("Configuration"));
    w.writeStartElement(QStringLiteral("Relatorio"));
    Escrever(w, QStringLiteral("Nome"), Nome);
    Escrever(w, QStringLiteral("Arquivo"), Arquivo);
    Escrever(w, QStringLiteral("Jasper"), Jasper);
    w.writeStartElement(QStringLiteral("ClasseItems"));
    // The classes are written from ClasseItems and the items from Items, each with its own Count.
    // Code that changes Items directly must call AtualizarClasseItems before saving.
    Escrever(w, QStringLiteral("Count"), QString::number(ClasseItems.size()));
    for (qsizetype i = 0; i < ClasseItems.size(); ++i)
        Escrever(w, QStringLiteral("Item") + QString::number(i), ClasseItems[i]);
    w.writeEndElement();
    w.writeEndElement();
    w.writeStartElement(QStringLiteral("Items"));
    Escrever(w, QStringLiteral("Count"), QString::number(Items.size()));
    for (size_t i = 0; i < Items.size(); ++i) {
        w.writeStartElement(QStringLiteral("Item") + QString::number(i));
        // Properties are stored under their names, so reordering a kind's list does not break
        // definitions already saved.
        for (const QString& p : Items[i]->Propriedades())
            Escrever(w, p, Items[i]->ObterPropriedade(p));
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndElement();
    // The writer's formatting opens with a line break: the document starts at its element.
    return xml.trimmed() + QLatin1Char('\n');
}

void TDadosRelatorioJasper::Carregar(const QString& Xml)
{
    Limpar();
    try {
        const TNo raiz = Ler(Xml);
        const TNo* rel = raiz.Filho(QStringLiteral("Relatorio"));
        if (!rel)
            throw EDefinicaoRelatorio(QStringLiteral("Definição de relatório inválida: falta o elemento Relatorio."));
        Nome = rel->Texto(QStringLiteral("Nome"));
        Arquivo = rel->Texto(QStringLiteral("Arquivo"));
        Jasper = rel->Texto(QStringLiteral("Jasper"));
        if (const TNo* classes = rel->Filho(QStringLiteral("ClasseItems"))) {
            // A Count that is missing or not a number reads as 0. With no classes listed, any item
            // that follows is refused as unregistered.
            const int n = classes->Texto(QStringLiteral("Count")).toInt();
            for (int i = 0; i < n; ++i)
                ClasseItems << classes->Texto(QStringLiteral("Item") + QString::number(i));
        }
        const TNo* itens = raiz.Filho(QStringLiteral("Items"));
        // A definition without "Items" loads as a report with no filters.
        const int n = itens ? itens->Texto(QStringLiteral("Count")).toInt() : 0;
        for (int i = 0; i < n; ++i) {
            // value(i) gives '' when there are fewer classes than items, and CriarItem then
            // returns null. With two classes and a Count of 3, the third item throws.
            std::unique_ptr<TItemRelatorioJasper> item = CriarItem(ClasseItems.value(i));
            if (!item)
                throw EDefinicaoRelatorio(QStringLiteral("Classe Não Registrada. ") + ClasseItems.value(i));
            // Only elements present in the text are assigned, so a property added to a kind later
            // keeps its constructor value, or '', when an older definition is read.
            if (const TNo* no = itens->Filho(QStringLiteral("Item") + QString::number(i)))
                for (const QString& p : item->Propriedades())
                    if (const TNo* valor = no->Filho(p))
                        item->AtribuirPropriedade(p, valor->texto);
            Items.push_back(std::move(item));
        }
        // The list of classes follows the items read.
        AtualizarClasseItems();
    } catch (...) {
        // The names and earlier items are already in place if a later item fails, so they are
        // dropped before the error goes on to the caller.
        Limpar();
        throw;
    }
}

} // namespace tavoren
