/*
 * Gives ThermoDonnee its deep copy and its text form. The crystallinity rate sits in its own
 * allocation, present only once set, so copying, assignment and destruction treat it apart from
 * the plain values. Assignment and stream reading both store it through ChangeTauxCrista.
 */
#include "laws/thermal/ThermoDonnee.h"

#include <iomanip>
#include <iostream>
#include <string>

#include "frame/ParaGlob.h"
#include "frame/Sortie.h"

ThermoDonnee::ThermoDonnee(const ThermoDonnee& a)
  : coef_dila(a.coef_dila),
    active_dila(a.active_dila),
    lambda(a.lambda),
    cp(a.cp),
    compressibilite(a.compressibilite),
    taux_crista(a.taux_crista != nullptr ? new double(*a.taux_crista) : nullptr)
{
}

ThermoDonnee& ThermoDonnee::operator=(const ThermoDonnee& a)
{
  if (this == &a)
    return *this;
  coef_dila = a.coef_dila;
  active_dila = a.active_dila;
  lambda = a.lambda;
  cp = a.cp;
  compressibilite = a.compressibilite;
  // When both sides hold a rate, the existing double is overwritten in place, so a pointer
  // obtained from TauxCrista() stays valid; it dangles once the rate is deleted below.
  if (a.taux_crista != nullptr)
    ChangeTauxCrista(*a.taux_crista);
  else
  {
    delete taux_crista;
    taux_crista = nullptr;
  }
  return *this;
}

ThermoDonnee::~ThermoDonnee() { delete taux_crista; }

void ThermoDonnee::ChangeTauxCrista(double x)
{
  if (taux_crista == nullptr)
    taux_crista = new double(x);
  else
    *taux_crista = x;
}

std::ostream& operator<<(std::ostream& sort, const ThermoDonnee& a)
{
  // The caller's precision is kept here and put back at the end, so printing this object does not
  // alter later output.
  const std::streamsize prec = sort.precision(ParaGlob::NbdigdoCA());
  sort << " ThermoDonnee  coef_dila " << a.coef_dila << " "
       << " active_dila " << (a.active_dila ? 1 : 0) << " "
       << " lambda " << a.lambda << " "
       << " cp " << a.cp << " "
       << " compressibilite " << a.compressibilite << " ";
  if (a.taux_crista != nullptr)
    sort << 1 << " taux_crista " << *a.taux_crista << " ";
  else
    sort << 0 << " ";
  sort.precision(prec);
  return sort;
}

std::istream& operator>>(std::istream& ent, ThermoDonnee& a)
{
  std::string mot;
  ent >> mot;
  if (mot != "ThermoDonnee")
    Sortie(1);
  int active = 0, crista = 0;
  // Labels are skipped through mot without being compared, so the field order must match
  // operator<<. The last integer is the 0/1 flag announcing the optional rate.
  ent >> mot >> a.coef_dila >> mot >> active >> mot >> a.lambda >> mot >> a.cp >> mot >> a.compressibilite >> crista;
  a.active_dila = (active != 0);
  if (crista == 1)
  {
    double x = 0.;
    ent >> mot >> x;
    a.ChangeTauxCrista(x);
  }
  return ent;
}
