#ifndef COURBE_CYCLIQUE_H
#define COURBE_CYCLIQUE_H

// Common part of the cyclic curves on a base curve f of cycle length L: cycle n adds f
// scaled by a factor of n to the accumulated ends of the cycles before; the kinds differ
// by that factor only.

#include "functions/courbes/Courbe1D.h"
#include "functions/courbes/MembreCourbe1D.h"

class Courbe_cyclique : public Courbe1D
{
 public:
  Courbe_cyclique& operator=(const Courbe_cyclique&) = delete;
  ~Courbe_cyclique() override;

  void Affiche() const override;
  bool Complet_courbe() const override;
  void LectDonnParticulieres_courbes(const std::string& nom, UtilLecture* entreePrinc) override;
  bool DependAutreCourbes() const override;
  std::list<std::string>& ListDependanceCourbes(std::list<std::string>& lico) const override;
  void Lien_entre_courbe(std::list<Courbe1D*>& liptco) override;
  void Info_commande_Courbes1D(UtilLecture& entreePrinc) override;
  double Valeur(double x) override;
  ValDer Valeur_Et_derivee(double x) override;
  double Derivee(double x) override;
  ValDer2 Valeur_Et_der12(double x) override;
  double Der_sec(double x) override;
  ValStricte Valeur_stricte(double x) override;
  ValDerStricte Valeur_Et_derivee_stricte(double x) override;
  void Lecture_base_info(std::istream& ent, int cas) override;
  void Ecriture_base_info(std::ostream& sort, int cas) override;
  void SchemaXML_Courbes1D(std::ostream& sort, Enum_IO_XML enu) override;

  // Binds the base curve (null changes nothing).
  void DefCourbesMembres(Courbe1D* f);

 protected:
  // Base curve absent, amplification 1, L = 1e16, no shift; the three texts name the kind
  // in messages, records and the command template (static strings).
  Courbe_cyclique(std::string nom, EnumCourbe1D type, const char* nom_classe, const char* mot_cle,
                  const char* texte_facteur);
  Courbe_cyclique(const Courbe_cyclique&) = default;

  MembreCourbe1D courbe1;  // base curve and its reference string (owned when defined in place)
  double amplification;    // amplification factor
  double longueur_cycle;   // cycle length L, > 0
  double decalageX;        // shift subtracted from x
  double decalageY;        // shift added to the result

  // Cycle index n and abscissa in the cycle; stops when the base is absent, throws
  // ErrCalculCourbe1D when n does not hold in an int (x or the quotient not finite).
  int Cycle(double x, double& xi) const;
  const char* nom_classe;     // class name used in messages
  const char* mot_cle;        // keyword of the kind
  const char* texte_facteur;  // how the amplification grows, for the command template

  // Factor of f(xi) and of f(L) in cycle n.
  virtual void Facteurs(int n, double& fa, double& fl) const = 0;
};

#endif
