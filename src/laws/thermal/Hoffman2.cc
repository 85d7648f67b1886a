/*
 * Computes a crystallisation rate K(T,P) built on the inverse half-time constant invt012, and
 * returns zero outside the temperature interval where the formula holds. The shared coefficients
 * and Tcorr come from CristaliniteHoffman, and fct_KT joins them with invt012. The label lookup,
 * the label list, the printed block and the restart reader all have to agree on that one extra
 * coefficient.
 */
#include "laws/thermal/Hoffman2.h"

#include <cmath>
#include <fstream>
#include <iostream>
#include <string>

#include "frame/ConstMath.h"
#include "frame/ConstPhysico.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "frame/Verif.h"

Hoffman2::Hoffman2() : CristaliniteHoffman(HOFFMAN2), invt012(ConstMath::Pi) {}

Hoffman2::Hoffman2(const Hoffman2& a) : CristaliniteHoffman(a), invt012(a.invt012) {}

double* Hoffman2::Coefficient(const std::string& mot)
{
  if (mot == "invt012=") return &invt012;
  return CristaliniteHoffman::Coefficient(mot);
}

std::vector<std::string> Hoffman2::Noms_coefficients() const
{
  std::vector<std::string> noms = CristaliniteHoffman::Noms_coefficients();
  noms.insert(noms.begin() + 1, {"invt012="});
  return noms;
}

// The factor (ln 2)^(1/n) turns an inverse half-time into a rate: at constant K, I = K t, and 1 -
// exp(-I^n) reaches one half when I^n = ln 2. For n = 3 it is about 0.885.
double Hoffman2::fct_KT(const double& P, const double& T) const
{
  const double tcorr = Tcorr(P, T);
  const double f = 2. * tcorr / (tcorr + Tm);
  // Between the bounds both denominators below are positive. The negated form also sends a NaN
  // temperature to 0. With Tinf = 215, Tm = 445 and Tcorr = 400, f is about 0.947 and the last
  // exponent about -22.4; at Tcorr = 445 the rate is 0.
  if (!(tcorr > Tinf && tcorr < Tm))
    return 0.;
  return std::pow(std::log(2.), 1. / n) * invt012 * std::exp(-Ustar / ((tcorr - Tinf) * ConstPhysico::R)) *
         std::exp(-Kg / ((Tm - tcorr) * tcorr * f));
}

void Hoffman2::EcritCoefficients(std::ostream& sort) const
{
  sort << "\n     n= " << n << " invt012= " << invt012 << " ";
  EcritCoefficientsCommuns(sort);
}

void Hoffman2::Affiche() const
{
  std::cout << "\n# ----- loi de Hoffman2 permettant le calcul de K(T,P)  -------------------------------";
  EcritCoefficients(std::cout);
}

void Hoffman2::Info_commande_LoisCrista(UtilLecture& entreePrinc)
{
  // The example values are set before the stream is tested, so this object's coefficients change
  // even if nothing is printed.
  n = 3.;
  invt012 = 1.528e8;
  Ustar = 6284.;
  Tinf = 215.;
  Kg = 381000.;
  Tm = 445.;
  alphaP = 0.;
  betaP = 0.;
  X_inf = 0.443;
  std::ostream* sort = entreePrinc.Commande_pointInfo();
  if (sort == nullptr)
    return;
  *sort << "\n#------------------------------------------------------------------------------------------"
        << "\n# loi de cristallinite Hoffman2 : X = X_inf * (1 - exp(-I**n)), I = integrale dans le temps de K(T,P)"
        << "\n# T en degres Celsius, P pression relative, Tcorr = T - P*(alphaP + betaP*P) + 273"
        << "\n# f = 2*Tcorr/(Tcorr + Tm)"
        << "\n# K(T,P) = (log(2))**(1/n) * invt012 * exp(- Ustar/(R*(Tcorr - Tinf))) * exp(-Kg/((Tm - Tcorr)*Tcorr*f))"
        << "\n#   pour Tinf < Tcorr < Tm, K = 0 sinon"
        << "\n# le mot cle de fin doit etre seul sur sa ligne "
        << "\n#------------------------------------------------------------------------------------------"
        << "\n\n  coefficientsLoiHoffman_ ";
  EcritCoefficients(*sort);
  *sort << "\n     fin_coefficientsLoiHoffman_       \n ";
}

void Hoffman2::Ecriture_don_base_info(std::ostream& sort, int cas) const
{
  // Reader and writer both do nothing for other values of cas, which keeps them in step.
  if (cas != 1)
    return;
  const std::streamsize precision = sort.precision(ParaGlob::NbdigdoCA());
  sort << "\n Cristallinite_Hoffman2 ";
  EcritCoefficients(sort);
  sort.precision(precision);
}

void Hoffman2::Lecture_don_base_info(std::istream& ent, int cas, LesCourbes1D&, LesFonctions_nD&)
{
  if (cas != 1)
    return;
  std::string nom;
  ent >> nom;
  KV_VERIF(nom == "Cristallinite_Hoffman2", "\n erreur en lecture des donnees de la loi Hoffman2, on attendait le mot cle: "
                                                << " Cristallinite_Hoffman2 et on a lu: " << nom);
  ent >> nom >> n >> nom >> invt012;
  LitCoefficientsCommuns(ent);
  // A failed extraction leaves the stream in the fail state, so one test after the last read
  // covers every coefficient.
  KV_VERIF(!ent.fail(), "\n erreur en lecture des donnees de la loi Hoffman2: un coefficient est illisible "
                            << "\n Hoffman2::Lecture_don_base_info(...");
}
