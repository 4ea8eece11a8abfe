/*
 * Keeps four linked code edits consistent: department, section, category and subcategory, at
 * levels 0 to 3. Each level has a TCriadorLookup whose SQL comes from ObterSQL, narrowed by the
 * codes filled in above it. Choosing a row from a button, or leaving a changed edit when
 * CascatearAoDigitar is set, fills the levels above from the database and clears those below. The
 * constructor wraps the edits' enter and exit handlers, and the text stored on entering tells
 * whether a level changed.
 */
#include "framework/search/UnCriadorLookUpDepartamentalizacao.h"

#include "framework/data/EventosConsulta.h"
#include "framework/widgets/ControlesDados.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosTela.h"

namespace tavoren {

namespace {

// A level's statements: by code, listing; each followed by the filter of the upper levels.
struct TSQLNivel {
    // Looks up one description by the code bound to :0.
    const char* codigo;
    // Lists the rows whose description is like :0, with the upper levels' codes and names as extra
    // columns.
    const char* listagem;
    // Kept apart from the listing because the filter has to go between the where clause and the
    // order by.
    const char* ordem;
};

// Indexed by level. Statements that can receive a filter end inside a where clause, so " and ..."
// can follow directly. The department's by-code statement may carry its own order by, since no
// level above it adds a filter.
const TSQLNivel kSQL[4] = {
    {"select deppdes from depp where deppcod=:0 order by deppdes",
     "select deppcod as Codigo,deppdes as Descricao from depp where deppdes like :0", " order by deppdes"},
    // The by-code statements join the levels above: the department's filter names deppcod.
    {"select secpdes from secp join depp on deppcod = secpdeppcod where secpcod=:0 ",
     "select secpcod as Codigo, secpdes as Descricao,        deppcod as Cod_Dep,deppdes as Des_Dep from secp       "
     "join depp on deppcod = secpdeppcod where (secpdes like :0) ",
     " order by secpdes"},
    {"select catdes from cat      join secp on secpcod = catsecpcod      join depp on deppcod = secpdeppcod where "
     "catcod = :0 ",
     "select  catcod as Codigo, catdes as Descricao,         secpcod as Cod_Sec,secpdes as Des_Sec,        deppcod as "
     "Cod_Dep, deppdes as Des_Dep from cat      join secp on secpcod = catsecpcod      join depp on deppcod = "
     "secpdeppcod where (catdes like :0) ",
     " order by catdes"},
    {"select scatdes from scat      join cat on catcod = scatcatcod      join secp on secpcod = catsecpcod      join "
     "depp on deppcod = secpdeppcod where scatcod=:0 ",
     "select scatcod as Codigo, scatdes as Descricao,        catcod as Cod_Cat, catdes as Des_Cat,       secpcod as "
     "Cod_Sec, secpdes as Des_Sec,        deppcod as Cod_Dep, deppdes as Des_Dep from scat      join cat on catcod = "
     "scatcatcod      join secp on secpcod = catsecpcod      join depp on deppcod = secpdeppcod where scatdes like :0 ",
     " order by scatdes"},
};

// The column each upper level is filtered by, nearest first.
const char* const kColunaNivel[4] = {"deppcod", "secpcod", "catcod", "scatcod"};

// From a level to the one above: its code and description.
const char* const kSQLAcima[4] = {
    "",
    "select deppcod,deppdes from depp join secp on secpdeppcod = deppcod where secpcod =:0 ",
    "select secpcod,secpdes from secp join cat on catsecpcod = secpcod where catcod =:0 ",
    "select catcod,catdes from cat join scat on scatcatcod = catcod where scatcod =:0 ",
};

} // namespace

// The department's code edit becomes the parent, so this object is destroyed along with that edit.
TCriadorLookUpDepartamentalizacao::TCriadorLookUpDepartamentalizacao(TNivel departamento, TNivel secao,
                                                                     TNivel categoria, TNivel subCategoria)
    : QObject(departamento.Codigo), m_niveis{departamento, secao, categoria, subCategoria}
{
    for (int i = 0; i < 4; ++i) {
        const TNivel& n = m_niveis[i];
        // The button is ours before the lookup is made, so the lookup hands its searches to it.
        connect(n.Botao, &QAbstractButton::clicked, this, [this, i] {
            // A sender in this property marks a search handed over by the lookup for a typed code;
            // without one the click is the user's and runs the search with its cascade.
            QObject* remetente = m_niveis[i].Botao->property("RemetenteLookup").value<QObject*>();
            // Exceptions are handled inside the slot because Qt does not support them passing
            // through signal delivery.
            try {
                if (remetente)
                    m_lookups[i]->Pesquisar(remetente); // a typed code: checked, no cascade
                else
                    Pesquisar(i);
            } catch (const std::exception& e) {
                TratarExcecaoAplicacao(m_niveis[i].Botao, e);
            }
        });
        m_lookups[i] = new TCriadorLookup(n.Codigo, {n.Descricao}, n.Botao,
                                          [this](QWidget* s, quint8 k, QString& sql) { ObterSQL(s, k, sql); });
        // After the lookup's own handling of the edit.
        TNotifyEvent entrada = TEventosControle::De(n.Codigo)->OnEnter;
        TEventosControle::De(n.Codigo)->OnEnter = [this, i, entrada](QWidget* w) {
            if (entrada)
                entrada(w);
            m_textoEntrada[i] = m_niveis[i].Codigo->text().trimmed();
        };
        TNotifyEvent saida = TEventosControle::De(n.Codigo)->OnExit;
        // The earlier handler has to run first: Cascatear reads the description to tell whether
        // the typed code was found.
        TEventosControle::De(n.Codigo)->OnExit = [this, i, saida](QWidget* w) {
            if (saida)
                saida(w);
            if (CascatearAoDigitar)
                Cascatear(i);
        };
    }
}

// Empty, non-numeric or out-of-range text gives -1.
int TCriadorLookUpDepartamentalizacao::CodigoNivel(int Nivel) const
{
    bool ok = false;
    const int codigo = m_niveis[Nivel].Codigo->text().trimmed().toInt(&ok);
    return ok ? codigo : -1;
}

// Kind 1 asks for the by-code statement and 2 for the listing; any other kind, or an unknown
// sender, gets an empty SQL. For a category with department 3 and a blank section, the by-code
// statement ends in "catcod = :0  and deppcod = 3". The marker :0 stays in the text for the value
// to be bound.
void TCriadorLookUpDepartamentalizacao::ObterSQL(QWidget* Sender, quint8 Kind, QString& SQL) const
{
    int nivel = -1;
    for (int i = 0; i < 4; ++i)
        if (Sender == m_niveis[i].Codigo)
            nivel = i;
    if (nivel < 0 || (Kind != 1 && Kind != 2)) {
        SQL.clear();
        return;
    }
    QString filtro;
    // Blank levels are skipped rather than ending the loop, so a department still filters when the
    // section is empty.
    for (int acima = nivel - 1; acima >= 0; --acima) {
        if (m_niveis[acima].Codigo->text().trimmed().isEmpty())
            continue;
        // Only a whole number enters the text; anything else matches no row.
        const int codigo = CodigoNivel(acima);
        filtro += QStringLiteral(" and ") + QLatin1String(kColunaNivel[acima]) + QStringLiteral(" = ")
                  + QString::number(codigo < 0 ? -1 : codigo);
    }
    SQL = Kind == 1 ? QLatin1String(kSQL[nivel].codigo) + filtro
                    : QLatin1String(kSQL[nivel].listagem) + filtro + QLatin1String(kSQL[nivel].ordem);
}

// A plain edit can always be written; a data-bound one only while its dataset is being edited.
bool TCriadorLookUpDepartamentalizacao::Editavel(QLineEdit* Codigo) const
{
    auto* db = qobject_cast<TDBEdit*>(Codigo);
    if (!db)
        return true;
    TDataSource* fonte = db->DataSource();
    return fonte && fonte->DataSet() && fonte->DataSet()->IsEditing();
}

void TCriadorLookUpDepartamentalizacao::Escrever(QLineEdit* Edit, const QString& Texto)
{
    DefinirTextoControle(Edit, Texto);
}

bool TCriadorLookUpDepartamentalizacao::Pesquisar(int Nivel)
{
    // If the search gives no result, the other levels keep their contents.
    if (!m_lookups[Nivel]->Pesquisar(m_niveis[Nivel].Botao))
        return false;
    PreencherAcima(Nivel);
    for (int abaixo = Nivel + 1; abaixo < 4; ++abaixo)
        Limpar(abaixo);
    return true;
}

void TCriadorLookUpDepartamentalizacao::PreencherAcima(int Nivel)
{
    // Each round uses the code the previous one wrote: from level 3 the subcategory gives the
    // category, which gives the section, which gives the department. Level 0 has nothing above it,
    // hence its empty entry in kSQLAcima.
    for (int n = Nivel; n > 0; --n) {
        QLineEdit* codigo = m_niveis[n].Codigo;
        if (codigo->text().trimmed().isEmpty() || !Editavel(codigo) || !Editavel(m_niveis[n - 1].Codigo))
            return;
        const QVariant linha = AbrirConsultaValor(QLatin1String(kSQLAcima[n]), CodigoNivel(n));
        const QVariantList valores = linha.toList();
        // No parent row ends the climb, and the levels still further up stay as they were.
        if (valores.size() < 2)
            return;
        Escrever(m_niveis[n - 1].Codigo, valores[0].toString());
        m_niveis[n - 1].Descricao->setText(valores[1].toString());
    }
}

void TCriadorLookUpDepartamentalizacao::Cascatear(int Nivel)
{
    const QString texto = m_niveis[Nivel].Codigo->text().trimmed();
    if (texto == m_textoEntrada[Nivel] || !Editavel(m_niveis[Nivel].Codigo))
        return;
    // Stored at once so that leaving the edit again with the same text does not repeat the
    // cascade.
    m_textoEntrada[Nivel] = texto;
    // An empty description is taken as a code that was not found: nothing is filled above, yet the
    // levels below are still cleared because they belonged to the old code.
    if (!texto.isEmpty() && !m_niveis[Nivel].Descricao->text().isEmpty())
        PreencherAcima(Nivel);
    for (int abaixo = Nivel + 1; abaixo < 4; ++abaixo)
        Limpar(abaixo);
}

void TCriadorLookUpDepartamentalizacao::Limpar(int Nivel)
{
    // A level that cannot be written keeps both code and description, so the two never disagree.
    if (!Editavel(m_niveis[Nivel].Codigo))
        return;
    Escrever(m_niveis[Nivel].Codigo, QString());
    m_niveis[Nivel].Descricao->clear();
}

} // namespace tavoren
