/*
 * Keeps one table from model number to driver factory, filled with the built-in drivers on first
 * use. RegistrarModeloECF adds to or replaces entries in it, CriarDriverECF builds from it, and
 * ModelosECFOferecidos filters its display names by it. The table is shared by the whole process
 * and has no lock.
 */
#include "VUVuECFModelos.h"

#include "VUVuECF.h"
#include "devices/devicelayer/VUVuDevice.h"

#include <map>

namespace tavoren {

namespace {

// Captures nothing and allocates only when called, so filling the table creates no driver.
template <typename T>
TFabricaDriverECF fabrica()
{
    return [](TVUVuECF* o) -> std::unique_ptr<TVUVuECFClass> { return std::make_unique<T>(o); };
}

std::map<int, TFabricaDriverECF>& tabela()
{
    // A function-local static is built on the first call, so a registration made during static
    // initialization already finds the built-in entries. The virtual model has none here and needs
    // RegistrarModeloECF before it can be created.
    static std::map<int, TFabricaDriverECF> t = {
        {ecfNenhum, fabrica<TVUVuECFClass>()},      {ecfNaoFiscal, fabrica<TVUVuECFNaoFiscal>()},
        {ecfBematech, fabrica<TVUVuECFBematech>()}, {ecfSweda, fabrica<TVUVuECFSweda>()},
        {ecfDaruma, fabrica<TVUVuECFDaruma>()},     {ecfSchalter, fabrica<TVUVuECFSchalter>()},
        {ecfMecaf, fabrica<TVUVuECFMecaf>()},       {ecfYanco, fabrica<TVUVuECFYanco>()},
        {ecfDataRegis, fabrica<TVUVuECFDataRegis>()}, {ecfUrano, fabrica<TVUVuECFUrano>()},
        {ecfICash, fabrica<TVUVuECFICash>()},       {ecfQuattro, fabrica<TVUVuECFQuattro>()},
        {ecfFiscNET, fabrica<TVUVuECFFiscNET>()},   {ecfEpson, fabrica<TVUVuECFEpson>()},
        {ecfNCR, fabrica<TVUVuECFNCR>()},           {ecfSwedaSTX, fabrica<TVUVuECFSwedaSTX>()},
        {ecfEscECF, fabrica<TVUVuECFEscECF>()}};
    return t;
}

} // namespace

void RegistrarModeloECF(int Modelo, TFabricaDriverECF Fabrica)
{
    // Assignment through the index replaces an existing factory; drivers already created are
    // unaffected.
    tabela()[Modelo] = std::move(Fabrica);
}

std::unique_ptr<TVUVuECFClass> CriarDriverECF(int Modelo, TVUVuECF* Owner)
{
    const auto it = tabela().find(Modelo);
    if (it == tabela().end())
        throw EVUVuECFErro(QStringLiteral("Modelo de impressora fiscal desconhecido: %1").arg(Modelo));
    return it->second(Owner);
}

QString NomeModeloECF(int Modelo)
{
    // Indexed by the enum value, so the order must follow the enum and a new model needs its name
    // at the same position. A number outside the range gets a built name: -1 gives "ecf-1".
    static const char* nomes[] = {"ecfNenhum",   "ecfNaoFiscal", "ecfBematech", "ecfSweda",    "ecfDaruma",
                                  "ecfSchalter", "ecfMecaf",     "ecfYanco",    "ecfDataRegis", "ecfUrano",
                                  "ecfICash",    "ecfQuattro",   "ecfFiscNET",  "ecfEpson",    "ecfNCR",
                                  "ecfSwedaSTX", "ecfEscECF",    "ecfECFVirtual"};
    if (Modelo >= 0 && Modelo <= ecfECFVirtual)
        return QLatin1String(nomes[Modelo]);
    return QStringLiteral("ecf%1").arg(Modelo);
}

QList<TModeloECFOferecido> ModelosECFOferecidos()
{
    static const std::map<int, const char*> nomes = {
        {ecfBematech, "Bematech"},   {ecfSweda, "Sweda"},     {ecfDaruma, "Daruma"},       {ecfSchalter, "Schalter"},
        {ecfMecaf, "Mecaf"},         {ecfYanco, "Yanco"},     {ecfDataRegis, "DataRegis"}, {ecfUrano, "Urano"},
        {ecfICash, "ICash"},         {ecfQuattro, "Quattro"}, {ecfFiscNET, "FiscNET"},     {ecfEpson, "Epson"},
        {ecfNCR, "NCR"},             {ecfSwedaSTX, "Sweda STX"},                           {ecfEscECF, "ESC/ECF"},
        {ecfECFVirtual, "ECF Virtual"}};
    QList<TModeloECFOferecido> modelos;
    // The map is walked in ascending model number, which fixes the order of the list. ecfNenhum
    // and ecfNaoFiscal have no display name and are therefore never offered.
    for (const auto& [modelo, nome] : nomes)
        if (modelo == ecfECFVirtual || tabela().count(modelo))
            modelos.append({TVUVuECFModelo(modelo), QString::fromUtf8(nome)});
    return modelos;
}

TVUVuECFModelo ModeloECFPorNome(const QString& Nome)
{
    // Spaces around the name and its case are ignored: " sweda stx " finds ecfSwedaSTX. An
    // unmatched name gives ecfNenhum.
    for (const TModeloECFOferecido& m : ModelosECFOferecidos())
        if (m.Nome.compare(Nome.trimmed(), Qt::CaseInsensitive) == 0)
            return m.Modelo;
    return ecfNenhum;
}

} // namespace tavoren
