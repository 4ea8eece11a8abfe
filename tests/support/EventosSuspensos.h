#pragma once
// A dataset's events and its fields' handlers held off while a check puts a sample row on a screen.

#include "framework/data/DataSet.h"
#include "framework/widgets/ControlesDados.h"

#include <functional>
#include <utility>
#include <vector>

namespace tavoren::test {

// A dataset's events and its fields' handlers held off while the sample row stands (showing a text stays on).
class TEventosSuspensos {
public:
    TEventosSuspensos(TDataSet& ds, const std::vector<TDataSource*>& fontes) : m_ds(ds), m_fontes(fontes)
    {
        for (TDataSetNotifyEvent* e : eventos())
            m_eventos.push_back(std::exchange(*e, nullptr));
        for (TDataSource* f : m_fontes)
            m_fonte.push_back({std::exchange(f->OnStateChange, nullptr), std::exchange(f->OnDataChange, nullptr),
                               std::exchange(f->OnUpdateData, nullptr)});
        for (int i = 0; i < ds.FieldCount(); ++i) {
            TField& f = ds.Fields(i);
            m_campos.push_back({std::exchange(f.OnChange, nullptr), std::exchange(f.OnValidate, nullptr),
                                std::exchange(f.OnSetText, nullptr), f.ReadOnly()});
        }
    }
    ~TEventosSuspensos()
    {
        size_t i = 0;
        for (TDataSetNotifyEvent* e : eventos())
            *e = std::move(m_eventos[i++]);
        for (size_t j = 0; j < m_fontes.size(); ++j) {
            m_fontes[j]->OnStateChange = std::move(m_fonte[j].estado);
            m_fontes[j]->OnDataChange = std::move(m_fonte[j].dados);
            m_fontes[j]->OnUpdateData = std::move(m_fonte[j].atualizar);
        }
        for (int k = 0; k < m_ds.FieldCount() && size_t(k) < m_campos.size(); ++k) {
            TField& f = m_ds.Fields(k);
            f.OnChange = std::move(m_campos[size_t(k)].mudar);
            f.OnValidate = std::move(m_campos[size_t(k)].validar);
            f.OnSetText = std::move(m_campos[size_t(k)].texto);
            f.SetReadOnly(m_campos[size_t(k)].somenteLeitura);
        }
    }
    TEventosSuspensos(const TEventosSuspensos&) = delete;
    TEventosSuspensos& operator=(const TEventosSuspensos&) = delete;

private:
    std::vector<TDataSetNotifyEvent*> eventos()
    {
        TDataSet& d = m_ds;
        return {&d.BeforeOpen,   &d.AfterOpen,   &d.BeforeClose, &d.AfterClose,  &d.BeforeInsert, &d.AfterInsert,
                &d.OnNewRecord,  &d.BeforeEdit,  &d.AfterEdit,   &d.BeforePost,  &d.AfterPost,    &d.BeforeCancel,
                &d.AfterCancel,  &d.BeforeDelete, &d.AfterDelete, &d.BeforeScroll, &d.AfterScroll, &d.OnCalcFields};
    }
    struct TFonte {
        std::function<void(TDataSource&)> estado;
        std::function<void(TDataSource&, TField*)> dados;
        std::function<void(TDataSource&)> atualizar;
    };
    struct TCampo {
        std::function<void(TField&)> mudar, validar;
        std::function<void(TField&, const QString&)> texto;
        bool somenteLeitura;
    };
    TDataSet& m_ds;
    const std::vector<TDataSource*>& m_fontes;
    std::vector<TDataSetNotifyEvent> m_eventos;
    std::vector<TFonte> m_fonte;
    std::vector<TCampo> m_campos;
};

} // namespace tavoren::test
