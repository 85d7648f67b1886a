// Load schedules: start, step, step back and end test of each load-application type, and
// the changes of the time step asked by the algorithms.

#include <cmath>
#include <iostream>

#include "conditions/Charge.h"
#include "control/ParaAlgoControle.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Verif.h"
#include "functions/courbes/Courbe1D.h"
#include "functions/courbes/CourbePolyLineaire1D.h"

namespace
{
// The TYPE5 curve as a polyline; any other curve stops the run.
CourbePolyLineaire1D& Polyligne(Courbe1D* courbe)
{
  // The cast gives null both for a missing curve and for a curve of another kind, so the one test
  // below covers the two cases and the reference returned is usable without further checks.
  auto* poly = dynamic_cast<CourbePolyLineaire1D*>(courbe);
  KV_VERIF(poly != nullptr, "\n **** erreur, la courbe de chargement du TYPE5 doit etre de type poly-lineaire "
                                << "\n Charge::Debut5() " << std::endl);
  return *poly;
}

// The attribute lets methods that must give back a bool or an int, such as Avance6 or Fin6, end on
// this call without a return statement.
[[noreturn]] void Non_implantee(const char* fonction)
{
  KV_ARRET("\n methode non encore implantee \n" << fonction << std::endl);
}
}  // namespace

// ---- public operations -------------------------------------------------------------------

void Charge::Debut_calendrier(ParaAlgoControle& pa)
{
  // Only the address is kept, so pa must live as long as this schedule is used.
  paAlgo = &pa;
  // The name must be TYPE plus exactly one character. TYPE3 gives 3; TYPE12 has six characters,
  // gives 0 and ends in the default case; TYPEA gives 65 - 48 = 17 and ends there too.
  const int num = (nomtypeCharge.size() == 5 && nomtypeCharge.compare(0, 4, "TYPE") == 0)
                      ? nomtypeCharge[4] - '0' : 0;
  switch (num)
  {
    // The four operations of a type are set together, so a start can never be paired with the step
    // or the step back of another type. A new type needs all four.
    case 1: PtDebut = &Charge::Debut1; PtAvance = &Charge::Avance1; PtPrecedent = &Charge::Precedent1; PtFin = &Charge::Fin1; break;
    case 2: PtDebut = &Charge::Debut2; PtAvance = &Charge::Avance2; PtPrecedent = &Charge::Precedent2; PtFin = &Charge::Fin2; break;
    case 3: PtDebut = &Charge::Debut3; PtAvance = &Charge::Avance3; PtPrecedent = &Charge::Precedent3; PtFin = &Charge::Fin3; break;
    case 4: PtDebut = &Charge::Debut4; PtAvance = &Charge::Avance4; PtPrecedent = &Charge::Precedent4; PtFin = &Charge::Fin4; break;
    case 5: PtDebut = &Charge::Debut5; PtAvance = &Charge::Avance5; PtPrecedent = &Charge::Precedent5; PtFin = &Charge::Fin5; break;
    case 6: PtDebut = &Charge::Debut6; PtAvance = &Charge::Avance6; PtPrecedent = &Charge::Precedent6; PtFin = &Charge::Fin6; break;
    case 7: PtDebut = &Charge::Debut7; PtAvance = &Charge::Avance7; PtPrecedent = &Charge::Precedent7; PtFin = &Charge::Fin7; break;
    default:
      KV_ARRET("\n cas non prevu, ne devrait pas arriver, nomtypeCharge = " << nomtypeCharge
               << ", void Charge::Initialise(ParaAlgoControle& pa) " << std::endl);
  }
  coeff = 0.;
  (this->*PtDebut)();
  // the imposed values start from nothing: the first step gives them the factor of the start
  reste_depart = coeff;
}

// Moves the schedule one step on and returns true when the schedule itself fixed the length of
// that step: landing on the final time, or a point of the TYPE5 curve.
bool Charge::Avance()
{
  Verif_calendrier();
  // The try counter shows whether a step was really made. Avance5 leaves it unchanged on the last
  // point of its curve, and reste_depart must then stay untouched.
  const int essais = compteur_essai_increment;
  const bool impose = (this->*PtAvance)();
  if (compteur_essai_increment != essais)
  {
    // With TYPE3 the start sets coeff = 1 and reste_depart = 1. The first Avance3 gives multi = 1
    // - 1 = 0, which becomes 1 here; the following steps give 0. The value was saved by the step
    // before being cleared, so a step back followed by a new try gives 1 again.
    multi += reste_depart;
    reste_depart = 0.;
  }
  return impose;
}

// Undoes the last step. With exacte the try is also taken off the counter; without it the failed
// try still counts towards Max_essai_incre.
void Charge::Precedant(bool exacte)
{
  Verif_calendrier();
  (this->*PtPrecedent)();
  if (exacte)
    compteur_essai_increment--;
}

// Returns 0 to go on, 1 when the end of the loading is reached, 2 when the increments run out and
// 3 when the tries run out.
int Charge::Fin(const int& icharge, bool affichage)
{
  Verif_calendrier();
  return (this->*PtFin)(icharge, affichage);
}

// Divides the time step by facteur, for instance 0.1 with a factor 2 gives 0.05. False means that
// the step length was not changed as asked, so a retry with the same data has nothing new to work
// with.
bool Charge::Diminue_inc_charge(double facteur)
{
  Verif_calendrier();
  if (nomtypeCharge == "TYPE5")
  {
    if (ParaGlob::NiveauImpression() > 4)
      std::cout << "\n TYPE5: pas de temps fige, pas de diminution permise ";
    return false;
  }
  // a step lost in the rounding of the current time would only repeat the same state, and
  // one below the floor would only repeat the same failure
  const double dt = paAlgo->Deltat() / facteur;
  const double t = Temps_courant();
  // Written as a negation so that a NaN step is refused along with zero and negative ones.
  if (!(dt > 0.) || t + dt == t || dt < paAlgo->Deltat_plancher())
    return false;
  return paAlgo->Modif_Deltat(dt) == 0;
}

// Multiplies the time step by facteur. Unlike a decrease, a refused increase gets a second chance
// through the setter that works within the bounds, whose answer is then returned.
bool Charge::Augmente_inc_charge(double facteur)
{
  Verif_calendrier();
  if (nomtypeCharge == "TYPE5")
  {
    if (ParaGlob::NiveauImpression() > 4)
      std::cout << "\n TYPE5: pas de temps fige, pas d'augmentation permise ";
    return false;
  }
  double d = paAlgo->Deltat() * facteur;
  if (paAlgo->Modif_Deltat(d) == 0)
    return true;
  return paAlgo->Modif_Detat_dans_borne(d);
}

// Same test as the code 3 of Fin_commun, but without its message and without the tests that come
// before it there.
bool Charge::Essais_epuises() const
{
  Verif_calendrier();
  return compteur_essai_increment >= paAlgo->Max_essai_incre();
}

// Only the presence of blocks counts: a block that is not active at the current time still makes
// the answer true.
bool Charge::Avec_chargement_suiveur() const
{
  return tabPresUnif.Taille() > 0 || tabPresUniDir.Taille() > 0 || tabPHydro.Taille() > 0 ||
         tabPHydrodyna.Taille() > 0 || tabFlineiqueSuiv.Taille() > 0;
}

double Charge::Temps_courant() const { return ParaAlgoControle::Variables_de_temps().TempsCourant(); }

double Charge::Increment_de_Temps() const { return ParaAlgoControle::Variables_de_temps().IncreTempsCourant(); }

// ---- helpers -----------------------------------------------------------------------------

void Charge::Verif_calendrier() const
{
  // Testing PtDebut is enough for the four method pointers, since Debut_calendrier sets them
  // together.
  KV_VERIF(paAlgo != nullptr && PtDebut != nullptr,
           "\n erreur : le chargement n'est pas initialise, appel hors calcul "
               << "\n Charge::Avance/Fin/Precedant(..." << std::endl);
}

// The global TEMPS_COURANT is refreshed right after the time changes. Changing the time without
// passing here would leave functions of the global quantities on the old value.
void Charge::Pose_temps(double t)
{
  paAlgo->Modif_Temps(t);
  if (ParaGlob::param != nullptr)
    ParaGlob::param->Mise_a_jour_TEMPS_COURANT();
}

// There is one level of saving, overwritten at each step, so only the last step can be undone. It
// must run before the time or the factors change. The try counter is left out on purpose of the
// restore: Precedant decides on it.
void Charge::Sauve_etat()
{
  temps_sauve = ParaAlgoControle::Variables_de_temps().TempsCourant();
  multi_sauve = multi;
  coeff_sauve = coeff;
  reste_depart_sauve = reste_depart;
}

// Common time move of TYPE1 to TYPE4: saves the state, fixes the step length, then sets the time.
// Callers must read Deltat after this call, because the last step may have been shortened.
bool Charge::Pas_vers(double& t_nouveau)
{
  Sauve_etat();
  const double t_fin = ParaAlgoControle::Variables_de_temps().Tempsfin();
  t_nouveau = temps_sauve + paAlgo->Deltat();
  bool impose = false;
  // From 0.9 with a step of 0.2 and a final time of 1, the target 1.1 is too far: the step is cut
  // to 0.1 and the time lands on 1. When temps_fin_non_stricte is not zero the step keeps its
  // length and may pass the final time.
  if (t_nouveau >= t_fin && temps_fin_non_stricte == 0)
  {
    // the last step lands on the final time, shorter than DELTAtMINI if need be
    paAlgo->Modif_Deltat_final(t_fin - temps_sauve);
    t_nouveau = temps_sauve + paAlgo->Deltat();
    impose = true;
  }
  Pose_temps(t_nouveau);
  compteur_essai_increment++;
  return impose;
}

// The step length is not restored, so a following Diminue_inc_charge divides the length of the
// step just undone. A second call in a row changes nothing more.
void Charge::Precedent_commun()
{
  Pose_temps(temps_sauve);
  multi = multi_sauve;
  coeff = coeff_sauve;
  reste_depart = reste_depart_sauve;
}

int Charge::Fin_commun(const int& icharge, bool affichage)
{
  const double t = ParaAlgoControle::Variables_de_temps().TempsCourant();
  const double t_fin = paAlgo->Tempsfin();
  // The tolerance accepts a time that rounding leaves just below the final one; the first test
  // accepts a time beyond it. Both come before the count limits, so a run that ends on its last
  // allowed increment is reported as complete.
  if (t > t_fin || std::fabs(t - t_fin) <= paAlgo->Prectemps())
  {
    if (ParaGlob::NiveauImpression() > 0 && affichage)
      std::cout << "\n       >>>> temps fin (" << t_fin << ") atteint <<<<< " << t << std::endl;
    return 1;
  }
  // The type is tested first because Polyligne stops the run for any curve that is not a polyline.
  if (nomtypeCharge == "TYPE5" && num_pt_courant_type5 == Polyligne(courbeCharge).NombrePoint())
  {
    if (affichage)
      std::cout << "\n   >>>> dernier temps de la courbe de charge atteint <<<<<   " << std::endl;
    return 1;
  }
  // With a maximum of 100, icharge = 100 still passes and 101 stops; the limit on tries below
  // already stops at equality.
  if (icharge > paAlgo->Maxincre())
  {
    if (affichage)
      std::cout << "\n maximum d'increments fixes atteint : " << paAlgo->Maxincre()
                << "\n (pour info: maximum d'essai calcul increments = " << paAlgo->Max_essai_incre() << ") "
                << std::endl;
    return 2;
  }
  // MAX_ESSAI_INCRE bounds the tries made, failed ones included
  if (compteur_essai_increment >= paAlgo->Max_essai_incre())
  {
    if (affichage)
      std::cout << "\n maximum d'essai d'increments fixes atteint : " << paAlgo->Max_essai_incre() << std::endl;
    return 3;
  }
  return 0;
}

void Charge::Pas_type5(double x, double d, bool debut)
{
  const char* lieu = (debut && ParaGlob::NiveauImpression() > 3) ? "\n Charge::Debut5() " : "";
  // The abscissas of the curve must strictly increase: two points at the same time give d = 0 and
  // stop the run.
  KV_VERIF(d > ConstMath::trespetit, "\n **** erreur, variation du temps nulle avec le TYPE5 de chargement"
                                         << " temps = " << x << " numero du point " << num_pt_precedent_type5
                                         << "\n evolution non permise !! modifiez votre fichier de points " << lieu);
  // This condition also does the work: it is the only place where a TYPE5 step length is given to
  // paAlgo, so it must be evaluated in every build. A refusal stops the run because the step
  // cannot be adapted to the bounds without missing the points of the curve.
  KV_VERIF(paAlgo->Modif_Deltat(d) == 0,
           (debut ? "\n **** erreur, attention la variation de deltat a ete refusee avec le TYPE5 de chargement"
                  : "\n **** Erreur , attention la variation de deltat a ete refusee avec le TYPE5 de chargement")
               << " deltat demandee = " << d
               << "\n erreur de coherence dans le fichier d'entree, il ne faut pas imposer de contrainte min max ou"
               << "  autre sur le pas de temps, non compatible avec le TYPE5 qui lui, necessite que le pas de temps"
               << " soit impose par les points de la courbe de chargement "
               << " modifiez vos donnees d'entree ! " << lieu);
}

// ---- start -------------------------------------------------------------------------------

void Charge::Debut1()
{
  Pose_temps(0.);
  coeff = 0.;
  multi = 0.;
  compteur_essai_increment = 0;
}

void Charge::Debut2() { Debut1(); }

void Charge::Debut3()
{
  Debut1();
  // Must follow Debut1, which clears coeff. The full load is present from the start while multi
  // stays at 0; Avance adds the difference to the first step.
  coeff = 1.;
}

void Charge::Debut4()
{
  // Checked once here, so Avance4 uses the curve without testing it.
  KV_VERIF(courbeCharge != nullptr, "\n **** erreur, pas de courbe de chargement pour le TYPE4 "
                                        << "\n Charge::Debut4() " << std::endl);
  Debut1();
}

void Charge::Debut5()
{
  CourbePolyLineaire1D& courbe = Polyligne(courbeCharge);
  // Must come before the second point is read: the first step length is the gap between the first
  // two.
  KV_VERIF(courbe.NombrePoint() >= 2,
           "\n **** erreur, le nombre de point definissant la courbe de chargement avec  le TYPE5 "
               << " doit etre au minimum de 2 (cf. doc), ajoutez des points ou changez de type de chargement ");
  const Coordonnee2& p1 = courbe.Pt_nbi(1);
  const Coordonnee2& p2 = courbe.Pt_nbi(2);
  Pose_temps(p1(1));
  coeff = paAlgo->Multiplicateur() * p1(2);
  multi = 0.;
  compteur_essai_increment = 0;
  // The current number is that of the point already reached, here the first, so the next step aims
  // at number 2.
  num_pt_courant_type5 = 1;
  num_pt_precedent_type5 = 0;
  Pas_type5(p1(1), p2(1) - p1(1), true);
}

// TYPE6 and TYPE7 are accepted names, but the run stops as soon as Debut_calendrier calls their
// start.
void Charge::Debut6() { Non_implantee("void Charge::Debut6()"); }
void Charge::Debut7() { Non_implantee("void Charge::Debut7()"); }

// ---- step --------------------------------------------------------------------------------

double Charge::Intensite_debut_du_pas() const
{
  // The general formula would give 0 during the first step, where Avance has added the start
  // factor to multi: coeff - multi = 1 - 1.
  if (nomtypeCharge == "TYPE3")
    return 1.;
  // The curve is read again at the time of the start of the step, so the result does not depend on
  // what multi holds.
  if (nomtypeCharge == "TYPE4" && courbeCharge != nullptr)
    return paAlgo->Multiplicateur() * courbeCharge->Valeur(Temps_courant() - Increment_de_Temps());
  return coeff - multi;
}

bool Charge::Avance1()
{
  const double a = coeff;
  double t;
  const bool impose = Pas_vers(t);
  const double M = paAlgo->Multiplicateur();
  const double T = tabType(1);
  // With M = 2, T = 1 and steps of 0.25, coeff goes 0.5, 1, 1.5 and then 2 through the other
  // branch. T = 0 goes straight to that branch, which avoids the division.
  if (t < T)
  {
    multi = M * paAlgo->Deltat() / T;
    coeff = a + multi;
  }
  else
  {
    // Setting the factor instead of adding to it removes the accumulated rounding and any
    // overshoot when a step jumps past T; multi then holds only what was missing.
    coeff = M;
    multi = M - a;
  }
  return impose;
}

bool Charge::Avance2()
{
  const double a = coeff;
  double t;
  const bool impose = Pas_vers(t);
  const double M = paAlgo->Multiplicateur();
  const double t1 = tabType(1);
  const double t2 = tabType(2);
  // Ramp up to t1, plateau up to and including t2, then no load. The plateau branch sets the
  // factor outright, as in Avance1.
  if (t < t1)
  {
    multi = M * paAlgo->Deltat() / t1;
    coeff = a + multi;
  }
  else if (t <= t2)
  {
    coeff = M;
    multi = M - a;
  }
  else
  {
    coeff = 0.;
    multi = 0.;
  }
  return impose;
}

bool Charge::Avance3()
{
  const double a = coeff;
  double t;
  const bool impose = Pas_vers(t);
  coeff = 1.;
  multi = 1. - a;
  return impose;
}

bool Charge::Avance4()
{
  const double a = coeff;
  double t;
  const bool impose = Pas_vers(t);
  // The factor is read from the curve at the new time and not accumulated. With M = 2 and curve
  // values going from 0.3 to 0.5, coeff goes from 0.6 to 1 and multi is 0.4; a falling curve gives
  // a negative multi.
  coeff = paAlgo->Multiplicateur() * courbeCharge->Valeur(t);
  multi = coeff - a;
  return impose;
}

bool Charge::Avance5()
{
  const double a = coeff;
  Sauve_etat();
  // Set before the test on the last point, so that stepping back after a call that did not move
  // leaves the point number as it was.
  num_pt_precedent_type5 = num_pt_courant_type5;
  CourbePolyLineaire1D& courbe = Polyligne(courbeCharge);
  // On the last point nothing moves and the counter stays as it is, which tells Avance that no
  // step was made.
  if (num_pt_courant_type5 >= courbe.NombrePoint())
    return false;
  num_pt_courant_type5++;
  const Coordonnee2& p = courbe.Pt_nbi(num_pt_courant_type5);
  Pose_temps(p(1));
  // The length is that of the interval just crossed. With points at times 0, 0.5 and 2, the second
  // step gives d = 2 - 0.5 = 1.5.
  Pas_type5(p(1), p(1) - temps_sauve, false);
  compteur_essai_increment++;
  coeff = paAlgo->Multiplicateur() * p(2);
  multi = coeff - a;
  return true;
}

bool Charge::Avance6() { Non_implantee("double Charge::Avance6()"); }
bool Charge::Avance7() { Non_implantee("double Charge::Avance7()"); }

// ---- step back ---------------------------------------------------------------------------

void Charge::Precedent1() { Precedent_commun(); }
void Charge::Precedent2() { Precedent_commun(); }
void Charge::Precedent3() { Precedent_commun(); }
void Charge::Precedent4() { Precedent_commun(); }

void Charge::Precedent5()
{
  Precedent_commun();
  // The point number is not part of the common saved state. Going back from point 3 to point 2
  // makes the next Avance5 aim at point 3 again.
  num_pt_courant_type5 = num_pt_precedent_type5;
}

void Charge::Precedent6() { Non_implantee("double Charge::Precedent6()"); }
void Charge::Precedent7() { Non_implantee("double Charge::Precedent7()"); }

// ---- end test ----------------------------------------------------------------------------

int Charge::Fin1(const int& icharge, bool affichage) { return Fin_commun(icharge, affichage); }
int Charge::Fin2(const int& icharge, bool affichage) { return Fin_commun(icharge, affichage); }
int Charge::Fin3(const int& icharge, bool affichage) { return Fin_commun(icharge, affichage); }
int Charge::Fin4(const int& icharge, bool affichage) { return Fin_commun(icharge, affichage); }
int Charge::Fin5(const int& icharge, bool affichage) { return Fin_commun(icharge, affichage); }
int Charge::Fin6(const int&, bool) { Non_implantee("int Charge::Fin6()"); }
int Charge::Fin7(const int&, bool) { Non_implantee("int Charge::Fin7()"); }
