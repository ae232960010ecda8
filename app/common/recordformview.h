// The record-form view: a window that edits one record of the document
// through a working copy. Reload copies the document's record and shows it;
// store checks nothing (the frame has checked), reads the controls into the
// working copy and writes the members the field table binds onto the
// document's record, answering whether one changed, so that the frame marks
// the window's sheet edited only then. Whether the controls hold values not
// stored is the same take into a scratch copy, compared with the record.
#pragma once

#include <type_traits>
#include <utility>

#include "app/common/formrows.h"

template <class Base, class Record>
class CRecordFormView : public Base {
public:
    using CDocument = std::remove_pointer_t<decltype(std::declval<const Base&>().GetDocument())>;
    using CAccessor = Record* (CDocument::*)() const;

    // Base's arguments follow the form and the document's accessor of the record.
    template <class... BaseArgs>
    CRecordFormView(const CRecordForm<Record>& form, CAccessor pfnRecord, BaseArgs&&... args)
        : Base(std::forward<BaseArgs>(args)...), m_form(form), m_pfnRecord(pfnRecord)
    {
        this->CreateControls(form.Controls());
    }

    void OnInitialUpdate() override
    {
        ReloadData();
        this->PostUpdateTitle();
    }
    void ReloadData() override
    {
        if (const Record* pRecord = DocRecord()) {
            m_record = *pRecord;
            ShowRecord();
        }
    }
    BOOL CheckData(int) override { return m_form.Check(this) && CheckRules(); }
    BOOL StoreData() override
    {
        Record* pRecord = DocRecord();
        if (!pRecord) return FALSE;
        TakeRecord();
        BOOL bChanged = m_form.Copy(m_record, *pRecord);
        bChanged |= StoreRest(*pRecord);
        return bChanged;
    }
    // The check has taken what it takes (pages, fields read as they are left);
    // the rest of the controls go into a scratch copy of the working copy.
    BOOL DiffersFromRecords() override
    {
        const Record* pRecord = DocRecord();
        if (!pRecord) return FALSE;
        const Record kept = m_record;
        TakeRecord();
        const BOOL bDiffers = !m_form.Same(m_record, *pRecord);
        m_record = kept;
        return bDiffers;
    }
    void OnControlNotify(UINT nID, UINT nCode) override { m_form.Notify(this, nID, nCode); }

    // The working copy the controls (and the pages of a tabbed view) edit.
    const Record& WorkingCopy() const { return m_record; }
    Record& WorkingCopy() { return m_record; }

protected:
    Record* DocRecord() const
    {
        CDocument* pDoc = this->GetDocument();
        return pDoc ? (pDoc->*m_pfnRecord)() : nullptr;
    }
    const CRecordForm<Record>& Form() const { return m_form; }
    // The controls from the working copy.
    virtual void ShowRecord() { m_form.Load(this, m_record); }
    // The controls into the working copy.
    virtual void TakeRecord() { m_form.Store(this, m_record); }
    // The screen's own checks after those of the fields.
    virtual BOOL CheckRules() { return TRUE; }
    // What the field table does not bind (values derived from the fields,
    // lines edited on pages) onto the document's record; TRUE when one changed.
    virtual BOOL StoreRest(Record&) { return FALSE; }

    Record m_record;

private:
    const CRecordForm<Record>& m_form;
    const CAccessor m_pfnRecord;
};
